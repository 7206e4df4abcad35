// libFuzzer target: one input is an archive holding one event point (an object with its tags),
// which is loaded, shown, run to its end and stored again.
#include <cstddef>
#include <cstdint>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/script/TRV_EventCursor.h"
#include "TRVLib/script/TRV_EventPoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0x7FFFFFFF) return 0;
  CMemFile file(data, static_cast<UINT>(size));
  TRV_EventPoint* point = nullptr;
  try {
    CArchive ar(&file, CArchive::load);
    ar >> point;
  } catch (const CArchiveException&) {
    return 0;  // a refused archive leaves nothing behind
  }
  if (point == nullptr) return 0;
  for (int i = 0; i < point->GetCount(); ++i) {
    CString text;
    point->GetEvent(i)->GetText(text);
  }
  // Each call moves the cursor on by at least one command, so the loop ends.  The results
  // are not applied: the world stays as it is for the next input.
  TRV_EventCursor cursor;
  TRV_ResultSet results;
  while (point->GetCount() > 0 && point->Run(cursor, results) != 0) {
  }
  CMemFile out;
  {
    CArchive ar(&out, CArchive::store);
    ar.WriteObject(point);
    ar.Close();
  }
  delete point;
  return 0;
}
