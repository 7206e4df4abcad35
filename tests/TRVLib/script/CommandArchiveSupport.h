// Round trips of script commands through an archive, for the command archive tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/script/TRV_Event.h"

inline CString TextOf(const TRV_Event& command) {
  CString text;
  command.GetText(text);
  return text;
}

// Writes the command as an object and reads it back: the copy has the command's class and
// display text, passes check, and writes the same bytes again; every shorter file is
// refused.  The copy is destroyed again, so a sanitiser sees what its load leaked.
inline void ExpectCommandRoundTrip(const TRV_Event& stored, const std::function<void(const TRV_Event&)>& check) {
  SCOPED_TRACE(stored.GetRuntimeClass()->m_lpszClassName);
  const std::vector<BYTE> bytes = WrittenObjectBytes(&stored);
  std::unique_ptr<CObject> object(ReadWrittenObject(bytes));
  auto* loaded = dynamic_cast<TRV_Event*>(object.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetRuntimeClass(), stored.GetRuntimeClass());
  EXPECT_EQ(TextOf(*loaded), TextOf(stored));
  if (check) check(*loaded);
  EXPECT_EQ(WrittenObjectBytes(loaded), bytes) << "written again, the same bytes";
  ExpectEveryCutRefused(bytes, nullptr);
}
