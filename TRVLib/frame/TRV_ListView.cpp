// TRV_ListView and its kinds: listing filtered contents, drawing one row per element and picking.
#include "TRVLib/frame/TRV_ListView.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/screen/TRV_AppearObject.h"
#include "TRVLib/world/TRV_Space.h"

// Keeps a list of borrowed object pointers that the window's elements look up by pick value. Show
// fills the list through ListIfAccepted, Draw and Pick read it through GetListed, and Hide empties
// it. The kinds differ in where the candidates come from, and the chosen row is passed on to
// scripts as a reference text in theSpace's system variables.
IMPLEMENT_SERIAL(TRV_ListView, TRV_WindowView, 1)
IMPLEMENT_SERIAL(TRV_ItemListView, TRV_ListView, 1)
IMPLEMENT_SERIAL(TRV_MemberListView, TRV_ListView, 1)
IMPLEMENT_SERIAL(TRV_StockListView, TRV_ListView, 1)
IMPLEMENT_SERIAL(TRV_ProductListView, TRV_ListView, 1)

CObject* TRV_ListView::GetListed(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_listed.GetSize()) return nullptr;
  return m_listed[nIndex];
}

void TRV_ListView::ListIfAccepted(CObject* pCandidate) {
  if (m_pFilter) {
    // The filter gets no arguments, so the candidate must be made the current object before
    // Calculate runs.
    SetFormulaCurrentObject(pCandidate);
    if (m_pFilter->Calculate(nullptr, nullptr) == 0) return;
  }
  m_listed.Add(pCandidate);
}

void TRV_ListView::ListContents(CObject* pObject) {
  m_listed.RemoveAll();
  if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) return;
  auto* pHolder = static_cast<TRV_GenerateObject*>(pObject);
  const int nCount = pHolder->GetContentCount();
  for (int i = 0; i < nCount; ++i) ListIfAccepted(pHolder->GetContent(i));
}

int TRV_ListView::Show(CObject* pObject) {
  const int nShown = TRV_WindowView::Show(pObject);
  ListContents(pObject);
  m_nFirstRow = 0;
  return nShown;
}

void TRV_ListView::Hide(CObject* pParam) {
  TRV_WindowView::Hide(pParam);
  // The objects may be deleted elsewhere once the view is hidden, so no pointer to them is kept.
  m_listed.RemoveAll();
}

void TRV_ListView::Draw(CDC* pDC, INT_PTR) {
  // Running backwards draws element 0 last, on top of those it overlaps.
  for (int i = GetElementCount() - 1; i >= 0; --i) {
    TRV_AppearObject* pElement = GetElement(i);
    if (!pElement->m_shown) continue;
    CObject* pRow = GetListed(pElement->m_pickValue);
    if (pRow) pElement->Draw(pDC, reinterpret_cast<INT_PTR>(pRow));
  }
}

int TRV_ListView::Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR enable) {
  if (enable == 0 || !pRecord) return 0;
  for (int i = GetElementCount() - 1; i >= 0; --i) {
    TRV_AppearObject* pElement = GetElement(i);
    if (!pElement->m_shown || !pElement->HitTest(x, y)) continue;
    CObject* pRow = GetListed(pElement->m_pickValue);
    pElement->FillPick(pRecord, reinterpret_cast<INT_PTR>(pRow));
    // The loop goes on after a hit. If elements 0 and 2 both lie under the point and have pick
    // codes, SELECTED ends with the row of element 0, the one drawn on top.
    if (pElement->m_pickCode != 0)
      theSpace.m_systemVariables.SetAt("SELECTED", FormatReference(pRow));
  }
  return pRecord->IsFilled() ? 1 : 0;
}

int TRV_ItemListView::Show(CObject* pObject) {
  CObject* pItems = nullptr;
  if (pObject && pObject->IsKindOf(RUNTIME_CLASS(TRV_Creature)))
    pItems = static_cast<TRV_Creature*>(pObject)->GetInventory();
  else if (pObject && pObject->IsKindOf(RUNTIME_CLASS(TRV_Container)))
    pItems = pObject;
  // A null here still runs the base Show, which clears the rows of an earlier showing.
  return TRV_ListView::Show(pItems);
}

int TRV_StockListView::Show(CObject* pObject) {
  // Calls the window view directly, passing over TRV_ListView::Show, because the candidates come
  // from m_creatures and not from the content protocol.
  const int nShown = TRV_WindowView::Show(pObject);
  m_listed.RemoveAll();
  if (pObject && pObject->IsKindOf(RUNTIME_CLASS(TRV_StockCreService))) {
    auto* pStock = static_cast<TRV_StockCreService*>(pObject);
    for (int i = 0; i < pStock->GetCreatureCount(); ++i) ListIfAccepted(pStock->m_creatures[i]);
  }
  return nShown;
}
