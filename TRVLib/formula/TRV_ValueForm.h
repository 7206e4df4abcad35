// TRV_ValueForm: a formula whose names and reference texts resolve to objects of the world,
// asked for attributes with ".".
#pragma once

#include "TRVLib/formula/TRV_Formulate.h"

class TRV_ValueForm : public TRV_Formulate {
  DECLARE_SERIAL(TRV_ValueForm)

 public:
  TRV_ValueForm();

  // The base rule first; otherwise the text's object: none 0, one with a formula rule its
  // value, any other 1. Always answers 1.
  int ResolveOperand(int& out, const CString& text) override;
  // A decimal or reference text; "0" when the object or the attribute is unknown.
  CString& GetAttribute(CString& out, const CString& object, const CString& attribute) override;
  // The reference text of the content at the index, "#0" when there is none.
  CString& GetElement(CString& out, const CString& object, const CString& index) override;
  // Forwards to the virtual GetAttribute.
  CString& CallAttribute(CString& out, const CString& left, const CString& right) override;

 protected:
  // The object that a text names in the running calculation (reference, local, named
  // reference or system variable), or null.
  static CObject* FindFormulaObject(const CString& text);
};
