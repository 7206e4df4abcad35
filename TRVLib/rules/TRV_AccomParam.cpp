// TRV_AccomParam and the plain capacity declarations: registration, archive form, creation and growth.
#include "TRVLib/rules/TRV_AccomParam.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_PowerCapacity.h"

// Declarations act as factories: CreateCapacity makes a capacity that points back to its
// declaration. Growth is judged by HasReachedGrowth, which compares the capacity's counter with
// the virtual EvaluateGrowth, so a subclass need only override the latter. The three plain
// declarations differ just in the class they create.
IMPLEMENT_SERIAL(TRV_AccomParam, TRV_Object, 1)
IMPLEMENT_SERIAL(TRV_AccomCapaParam, TRV_AccomParam, 1)
IMPLEMENT_SERIAL(TRV_AccomConParam, TRV_AccomParam, 1)
IMPLEMENT_SERIAL(TRV_AccomPowerCapaParam, TRV_AccomParam, 1)

void TRV_AccomParam::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  // Both branches must keep the same field order, with each maximum before its minimum.
  if (ar.IsStoring())
    ar << m_label << m_nMaxBase << m_nMinBase << m_nMaxValue << m_nMinValue << m_nFifth;
  else
    ar >> m_label >> m_nMaxBase >> m_nMinBase >> m_nMaxValue >> m_nMinValue >> m_nFifth;
}

TRV_Capacity* TRV_AccomParam::CreateCapacity() { return nullptr; }

LONGLONG TRV_AccomParam::EvaluateGrowth(TRV_Capacity*, CObject*) { return 0; }

int TRV_AccomParam::HasReachedGrowth(TRV_Capacity* pCapacity, CObject* pObject) {
  // Virtual, so a subclass's own growth rule applies here.
  const LONGLONG nNeeded = EvaluateGrowth(pCapacity, pObject);
  const LONGLONG nHave = pCapacity != nullptr ? pCapacity->GetGrowth() : 0;
  // A missing capacity counts as growth 0. With the root's need of 0, a counter of 0 already
  // answers 1, since 0 >= 0.
  return nHave >= nNeeded ? 1 : 0;
}

void TRV_AccomParam::OnChange(TRV_Capacity*, CObject*, TRV_ResultSet*) {}

namespace {

// T must derive from TRV_Capacity and have a default constructor.
template <class T>
TRV_Capacity* CreateBound(TRV_AccomParam* pDeclaration) {
  T* pCapacity = new T;
  pCapacity->m_pDeclaration = pDeclaration;
  return pCapacity;
}

}  // namespace

TRV_Capacity* TRV_AccomCapaParam::CreateCapacity() { return CreateBound<TRV_Capacity>(this); }
TRV_Capacity* TRV_AccomConParam::CreateCapacity() { return CreateBound<TRV_Condition>(this); }
TRV_Capacity* TRV_AccomPowerCapaParam::CreateCapacity() { return CreateBound<TRV_PowerCapacity>(this); }
