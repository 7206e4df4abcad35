// TRV_Time: the world clock value, in seconds.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/object/TRV_SmallObject.h"

class TRV_Time : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Time)

 public:
  TRV_Time() = default;
  explicit TRV_Time(LONGLONG nValue) : m_nValue(nValue) {}
  ~TRV_Time() override = default;
  // The 64-bit value as 8 bytes, low half first.
  void Serialize(CArchive& ar) override;

  // Keeps the later of the two times (the other's when they are equal); answers 0.
  virtual int KeepLater(const TRV_Time& other);

  LONGLONG GetValue() const { return m_nValue; }
  void SetValue(LONGLONG nValue) { m_nValue = nValue; }

 private:
  LONGLONG m_nValue = 0;
};
