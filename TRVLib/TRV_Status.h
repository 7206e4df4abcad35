// TRV_Status: a named lasting condition of a parameter object; the root of the status family.
#pragma once

#include "TRVLib/TRV_Object.h"

// Definitions live in theSpace's status map, owned by it, and are copied into the
// objects that take them.  The attach, apply and merge protocol comes with the status family.
class TRV_Status : public TRV_Object {
  DECLARE_SERIAL(TRV_Status)

 public:
  TRV_Status() = default;
  ~TRV_Status() override = default;
  // Name, second name, the int.
  void Serialize(CArchive& ar) override;

  CString m_secondName;  // archived; nothing reads it
  int m_nValue = 1;      // archived; nothing reads it
};
