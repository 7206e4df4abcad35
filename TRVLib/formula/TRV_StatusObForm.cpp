// TRV_StatusObForm: names resolved against the formula's current object first.
#include "TRVLib/formula/TRV_StatusObForm.h"

#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Reference.h"

// Puts the current object ahead of the lookups inherited from TRV_ValueForm. A bare name is first
// sought among the parts of FormulaCurrentObject, and "THIS" before an attribute or index becomes
// a reference to that object; the rest passes to the base class. With no current object set, both
// steps are skipped.
IMPLEMENT_SERIAL(TRV_StatusObForm, TRV_ValueForm, 1)

TRV_StatusObForm::TRV_StatusObForm() = default;

int TRV_StatusObForm::ResolveOperand(int& out, const CString& text) {
  TRV_GenerateObject* current = FormulaCurrentObject;
  if (current != nullptr && !text.IsEmpty() && !(text[0] >= '0' && text[0] <= '9')) {
    if (CObject* named = FindNamedPart(current, text)) {
      // Named through the current object, a value is rolled with no generator.
      const TRV_FormulaRule* rule = FindFormulaRule(named);
      // A part that is found hides a local or RND of the same name, even when it has no value and
      // counts as 0.
      if (rule == nullptr || !rule->GetValue(named, nullptr, out)) out = 0;
      return 1;
    }
  }
  return TRV_ValueForm::ResolveOperand(out, text);
}

CString TRV_StatusObForm::ResolveThis(const CString& object) {
  if (FormulaCurrentObject != nullptr && object.CompareNoCase("THIS") == 0)
    return FormatReference(FormulaCurrentObject);
  return object;
}

CString& TRV_StatusObForm::GetAttribute(CString& out, const CString& object, const CString& attribute) {
  return TRV_ValueForm::GetAttribute(out, ResolveThis(object), attribute);
}

CString& TRV_StatusObForm::GetElement(CString& out, const CString& object, const CString& index) {
  return TRV_ValueForm::GetElement(out, ResolveThis(object), index);
}
