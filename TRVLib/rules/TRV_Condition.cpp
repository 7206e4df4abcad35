// TRV_Condition: registration, archive form, the current value and how formulas read a condition.
#include "TRVLib/rules/TRV_Condition.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Reference.h"

// Adds a stored current value to a capacity, with the inherited GetValue as its ceiling.
// AddCurrent and ClampCurrent enforce that ceiling, whereas SetCurrent and loading take the number
// as it comes. Formulas see the current value first and reach the ceiling through an attribute.
IMPLEMENT_SERIAL(TRV_Condition, TRV_Capacity, 1)

void TRV_Condition::Serialize(CArchive& ar) {
  TRV_Capacity::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nCurrent;
  else
    ar >> m_nCurrent;
}

int TRV_Condition::GetCurrent(TRV_Random*) const { return m_nCurrent; }

void TRV_Condition::SetCurrent(int nValue) { m_nCurrent = nValue; }

// Needed after the value drops, as AddBonus and AddValue do not touch the current value
// themselves: current 30 with the value now 25 becomes 25.
int TRV_Condition::ClampCurrent() {
  const int nValue = GetValue(nullptr);
  if (m_nCurrent > nValue) m_nCurrent = nValue;
  return 0;
}

int TRV_Condition::AddCurrent(int nAmount) {
  const int nOld = m_nCurrent;
  m_nCurrent = WrapAdd(m_nCurrent, nAmount);
  const int nValue = GetValue(nullptr);
  if (m_nCurrent > nValue) m_nCurrent = nValue;
  // With value 20 and current 18, adding 5 answers 2. If the current value already stood at 25,
  // adding 1 answers -5, because the lowering counts too.
  return static_cast<int>(static_cast<unsigned int>(m_nCurrent) - static_cast<unsigned int>(nOld));
}

namespace {

// A condition named in a formula is its current value; ".MAX" is its value, ".NOW" the
// current value, ".EXIST" 1.
class ConditionFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject* object, TRV_Random* random, int& value) const override {
    value = static_cast<TRV_Condition*>(object)->GetCurrent(random);
    return true;
  }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    auto* condition = static_cast<TRV_Condition*>(object);
    if (keyword.CompareNoCase("MAX") == 0)
      answer = FormatInt(condition->GetValue(nullptr));
    else if (keyword.CompareNoCase("NOW") == 0)
      answer = FormatInt(condition->GetCurrent(nullptr));
    else if (keyword.CompareNoCase("EXIST") == 0)
      answer = FormatInt(1);
    else
      return false;
    return true;
  }
};

const ConditionFormulaRule theConditionRule;
// Has its own registration because a condition's bare name means the current value, not GetValue
// as for TRV_Capacity.
const bool theConditionRuleRegistered =
    (RegisterFormulaRule(RUNTIME_CLASS(TRV_Condition), &theConditionRule), true);

}  // namespace
