// TRV_StatusObForm: a value formula that also names the current object's capacities, statuses
// and equipment directly, and the current object itself as "THIS".
#pragma once

#include "TRVLib/formula/TRV_ValueForm.h"

class TRV_StatusObForm : public TRV_ValueForm {
  DECLARE_SERIAL(TRV_StatusObForm)

 public:
  TRV_StatusObForm();

  int ResolveOperand(int& out, const CString& text) override;
  CString& GetAttribute(CString& out, const CString& object, const CString& attribute) override;
  CString& GetElement(CString& out, const CString& object, const CString& index) override;

 private:
  // object, with "THIS" (any case) standing for the current object when one is set.
  static CString ResolveThis(const CString& object);
};
