// TRV_Item: registration, the archive form and how formulas read an item.
#include "TRVLib/rules/TRV_Item.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Reference.h"

IMPLEMENT_SERIAL(TRV_Item, TRV_ActionObject, 1)

void TRV_Item::Serialize(CArchive& ar) {
  TRV_ActionObject::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nItemCode << m_nSize << m_nWeight << m_nValue;
  else
    ar >> m_nItemCode >> m_nSize >> m_nWeight >> m_nValue;
}

bool TRV_ItemAttribute(TRV_Item* pItem, const CString& strKeyword, CString& strAnswer) {
  if (strKeyword.CompareNoCase("WEIGHT") == 0) {
    strAnswer = FormatInt(pItem->GetWeight());
    return true;
  }
  if (strKeyword.CompareNoCase("SIZE") == 0) {
    strAnswer = FormatInt(pItem->GetSize());
    return true;
  }
  return false;
}

namespace {

// An item has no value of its own where a formula names it.
class ItemFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject*, TRV_Random*, int&) const override { return false; }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    return TRV_ItemAttribute(static_cast<TRV_Item*>(object), keyword, answer);
  }
};

const ItemFormulaRule theItemRule;
const bool theItemRuleRegistered = (RegisterFormulaRule(RUNTIME_CLASS(TRV_Item), &theItemRule), true);

}  // namespace
