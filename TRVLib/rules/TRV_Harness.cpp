// TRV_Harness: registration, the archive form and how formulas read a harness.
#include "TRVLib/rules/TRV_Harness.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_SharedObjects.h"

IMPLEMENT_SERIAL(TRV_Harness, TRV_Item, 1)

TRV_Harness::~TRV_Harness() { ReleaseValues(); }

void TRV_Harness::ReleaseValues() { TRV_ReleaseSharedMap(m_values); }

void TRV_Harness::Serialize(CArchive& ar) {
  TRV_Item::Serialize(ar);
  if (ar.IsStoring()) {
    m_values.Serialize(ar);
    ar << m_nValue1 << m_nValue2;
    return;
  }
  ReleaseValues();
  TRV_LoadSharedMap(ar, m_values, RUNTIME_CLASS(TRV_Capacity), TRUE);
  ar >> m_nValue1 >> m_nValue2;
}

namespace {

// A harness named in a formula counts 1; it answers the item attributes, then ".EXIST" and
// ".HARNESS" with 1.
class HarnessFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject*, TRV_Random*, int& value) const override {
    value = 1;
    return true;
  }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    if (TRV_ItemAttribute(static_cast<TRV_Item*>(object), keyword, answer)) return true;
    if (keyword.CompareNoCase("EXIST") == 0 || keyword.CompareNoCase("HARNESS") == 0) {
      answer = FormatInt(1);
      return true;
    }
    return false;
  }
};

const HarnessFormulaRule theHarnessRule;
const bool theHarnessRuleRegistered = (RegisterFormulaRule(RUNTIME_CLASS(TRV_Harness), &theHarnessRule), true);

}  // namespace
