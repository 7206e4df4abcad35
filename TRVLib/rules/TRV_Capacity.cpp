// TRV_Capacity: registration, archive form, the value rules and how formulas read a capacity.
#include "TRVLib/rules/TRV_Capacity.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Power.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/world/TRV_Space.h"

// Keeps a base and a bonus as raw numbers and applies the declaration's value limits only when the
// sum is read. AddValue and AddBonus end in Notify, which hands the change to the declaration,
// while RollValue overwrites the base silently. The current value and growth methods are neutral
// defaults for subclasses to replace. The rule at the end lets formulas read a capacity by name.
IMPLEMENT_SERIAL(TRV_Capacity, TRV_SmallObject, 1)

void TRV_Capacity::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nBase << m_nBonus;
    if (m_pDeclaration == nullptr)
      AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    ar << m_pDeclaration->GetName();
  } else {
    CString name;
    ar >> m_nBase >> m_nBonus >> name;
    // The lookup uses the upper-cased name, so theSpace's declarations must be in place before any
    // capacity is loaded.
    name.MakeUpper();
    m_pDeclaration = theSpace.m_declarations.Lookup(name);
    if (m_pDeclaration == nullptr)
      AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  }
}

int TRV_Capacity::ClampBase(int nValue) const {
  return m_pDeclaration != nullptr ? m_pDeclaration->ClampBase(nValue) : nValue;
}

int TRV_Capacity::ClampValue(int nValue) const {
  return m_pDeclaration != nullptr ? m_pDeclaration->ClampValue(nValue) : nValue;
}

void TRV_Capacity::Notify(CObject* pTarget, TRV_ResultSet* pResults) {
  if (m_pDeclaration != nullptr) m_pDeclaration->OnChange(this, pTarget, pResults);
}

void TRV_Capacity::RollValue(const TRV_Power& power, TRV_Random* pRandom) { m_nBase = power.Roll(pRandom); }

void TRV_Capacity::AddValue(int nAmount, CObject* pTarget, TRV_ResultSet* pResults) {
  m_nBase = WrapAdd(m_nBase, nAmount);
  // With a maximum base of 100, 95 plus 10 ends at 100, while 5 minus 10 stays at -5.
  if (m_pDeclaration != nullptr && m_nBase > m_pDeclaration->m_nMaxBase) m_nBase = m_pDeclaration->m_nMaxBase;
  Notify(pTarget, pResults);
}

// Clamping the result and not the fields keeps bonuses reversible: base 90 and bonus 30 under a
// value limit of 100 read as 100, and AddBonus(-30) brings back 90.
int TRV_Capacity::GetValue(TRV_Random*) const { return ClampValue(WrapAdd(m_nBase, m_nBonus)); }

int TRV_Capacity::GetBonus() const { return m_nBonus; }

void TRV_Capacity::AddBonus(int nAmount, CObject* pTarget, TRV_ResultSet* pResults) {
  m_nBonus = WrapAdd(m_nBonus, nAmount);
  Notify(pTarget, pResults);
}

int TRV_Capacity::GetCurrent(TRV_Random* pRandom) const { return GetValue(pRandom); }

// Does nothing, so that TRV_CapacitySet::MakeCapacity can set a current value without asking which
// class it holds.
void TRV_Capacity::SetCurrent(int) {}

int TRV_Capacity::GetGrowth() const { return 0; }

int TRV_Capacity::AddGrowth(int) { return 0; }

namespace {

// A capacity named in a formula is its value; ".VALUE" is the value read without the
// calculation's generator, ".EXIST" 1.
class CapacityFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject* object, TRV_Random* random, int& value) const override {
    value = static_cast<TRV_Capacity*>(object)->GetValue(random);
    return true;
  }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    if (keyword.CompareNoCase("VALUE") == 0)
      answer = FormatInt(static_cast<TRV_Capacity*>(object)->GetValue(nullptr));
    else if (keyword.CompareNoCase("EXIST") == 0)
      answer = FormatInt(1);
    else
      return false;
    return true;
  }
};

const CapacityFormulaRule theCapacityRule;
// Objects in one source file are initialised in the order they are defined, so this must stay
// below the rule whose address it registers.
const bool theCapacityRuleRegistered =
    (RegisterFormulaRule(RUNTIME_CLASS(TRV_Capacity), &theCapacityRule), true);

}  // namespace
