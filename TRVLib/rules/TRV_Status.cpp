// TRV_Status: registration, archive form, the default protocol and how formulas read a status.
#include "TRVLib/rules/TRV_Status.h"

#include <optional>

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"

IMPLEMENT_SERIAL(TRV_Status, TRV_Object, 1)

void TRV_Status::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring())
    ar << m_secondName << m_nValue;
  else
    ar >> m_secondName >> m_nValue;
}

void TRV_Status::OnAttach(TRV_GenerateObject*, TRV_ResultSet*) {}

void TRV_Status::OnDetach(TRV_GenerateObject*, TRV_ResultSet*) {}

int TRV_Status::Apply(CObject*, CObject*, TRV_ResultSet*) { return 1; }

int TRV_Status::Advance(int) { return 1; }

int TRV_Status::QueryState() { return 0; }

int TRV_Status::RollResist() { return 0; }

int TRV_Status::RollPower() { return 0; }

int TRV_Status::MergeWith(TRV_Status* pOther) {
  if (pOther == nullptr) return 0;
  return m_name.CompareNoCase(pOther->GetName()) == 0 ? -1 : 0;
}

namespace {

// Every status named in a formula counts 1.  A limited status (every subclass included)
// answers ".TIME_COUNTER" and ".LIMIT_TIME", ".RESIST" and ".POWER" with a fresh roll (0
// without such dice), and knows no ".EXIST"; any other status answers ".EXIST" with 1.
class StatusFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject*, TRV_Random*, int& value) const override {
    value = 1;
    return true;
  }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    const std::optional<int> value = AttributeOf(static_cast<TRV_Status*>(object), keyword);
    if (!value) return false;
    answer = FormatInt(*value);
    return true;
  }

 private:
  static std::optional<int> AttributeOf(TRV_Status* status, const CString& keyword) {
    if (!status->IsKindOf(RUNTIME_CLASS(TRV_LimitTimeStatus))) {
      if (keyword.CompareNoCase("EXIST") == 0) return 1;
      return std::nullopt;
    }
    auto* limited = static_cast<TRV_LimitTimeStatus*>(status);
    if (keyword.CompareNoCase("TIME_COUNTER") == 0) return limited->m_nTimeCounter;
    if (keyword.CompareNoCase("LIMIT_TIME") == 0) return limited->m_nLimitTime;
    if (keyword.CompareNoCase("RESIST") == 0) return limited->RollResist();
    if (keyword.CompareNoCase("POWER") == 0) return limited->RollPower();
    return std::nullopt;
  }
};

const StatusFormulaRule theStatusRule;
const bool theStatusRuleRegistered = (RegisterFormulaRule(RUNTIME_CLASS(TRV_Status), &theStatusRule), true);

}  // namespace
