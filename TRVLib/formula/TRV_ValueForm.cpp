// TRV_ValueForm: object lookup by text and the attribute rules of the object protocol.
#include "TRVLib/formula/TRV_ValueForm.h"

#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/world/TRV_Space.h"

// Turns a text into a world object through theSpace, using the locals of the running formula
// context, and answers questions about that object. Operands become ints, while attributes and
// elements come back as text. Class-specific answers come from the formula rule found for the
// object, and a text that finds nothing yields 0 or a null reference.
IMPLEMENT_SERIAL(TRV_ValueForm, TRV_Formulate, 1)

TRV_ValueForm::TRV_ValueForm() = default;

CObject* TRV_ValueForm::FindFormulaObject(const CString& text) {
  return theSpace.FindObject(text, theFormulaContext.m_locals);
}

int TRV_ValueForm::ResolveOperand(int& out, const CString& text) {
  if (TRV_Formulate::ResolveOperand(out, text) != 0) return 1;
  out = 0;
  CObject* object = FindFormulaObject(text);
  if (object == nullptr) return 1;
  const TRV_FormulaRule* rule = FindFormulaRule(object);
  // GetValue may have written to out before it failed, so 1 is set here in either case.
  if (rule == nullptr || !rule->GetValue(object, theFormulaContext.m_random, out)) out = 1;
  return 1;
}

CString& TRV_ValueForm::GetAttribute(CString& out, const CString& object, const CString& attribute) {
  out = FormatInt(0);
  CObject* found = FindFormulaObject(object);
  if (found == nullptr) return out;

  if (found->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) {
    TRV_GenerateObject* holder = static_cast<TRV_GenerateObject*>(found);
    // Named parts are tried first, so a part named "Count" hides the content count.
    if (CObject* named = FindNamedPart(holder, attribute)) return out = FormatReference(named);
    if (attribute.CompareNoCase("COUNT") == 0) return out = FormatInt(holder->GetContentCount());
    if (attribute.CompareNoCase("PARENT") == 0) return out = FormatReference(holder->GetParent());
  }

  const TRV_FormulaRule* rule = FindFormulaRule(found);
  CString answer;
  // The rule writes to a separate string, so a refused attribute leaves the "0" set at the top.
  if (rule != nullptr && rule->GetAttribute(found, attribute, answer)) out = answer;
  return out;
}

CString& TRV_ValueForm::GetElement(CString& out, const CString& object, const CString& index) {
  const int position = ValueOf(index);
  CObject* found = FindFormulaObject(object);
  CObject* element = nullptr;
  if (found != nullptr && found->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) {
    TRV_GenerateObject* holder = static_cast<TRV_GenerateObject*>(found);
    // With 3 contents, positions 0 to 2 find an element; -1 and 3 leave it null.
    if (position >= 0 && position < holder->GetContentCount()) element = holder->GetContent(position);
  }
  return out = FormatReference(element);
}

CString& TRV_ValueForm::CallAttribute(CString& out, const CString& left, const CString& right) {
  return GetAttribute(out, left, right);
}
