// TRV_WindowView and its plain kinds: element ownership, archive form, show, hide, draw and pick.
#include "TRVLib/frame/TRV_WindowView.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "TRVLib/screen/TRV_AppearObject.h"

// Runs each view operation over one list of owned elements. Show asks each element whether it is
// visible for the object passed and leaves the answer in the element's m_shown; Draw, Pick and
// Hide then go by that flag, while DrawFrames ignores it. The town, object and walking views add
// only a class record, so that an archive can recreate each under its own class.
IMPLEMENT_SERIAL(TRV_WindowView, TRV_Interface, 1)
IMPLEMENT_SERIAL(TRV_TownView, TRV_WindowView, 1)
IMPLEMENT_SERIAL(TRV_ObjectView, TRV_WindowView, 1)
IMPLEMENT_SERIAL(TRV_WalkView, TRV_ObjectView, 1)

TRV_WindowView::~TRV_WindowView() { DeleteElements(); }

void TRV_WindowView::DeleteElements() {
  for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) delete m_elements[i];
  m_elements.RemoveAll();
}

TRV_AppearObject* TRV_WindowView::GetElement(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_elements.GetSize()) return nullptr;
  return static_cast<TRV_AppearObject*>(m_elements[nIndex]);
}

int TRV_WindowView::AddElement(TRV_AppearObject* pElement) {
  if (!pElement) return -1;
  return static_cast<int>(m_elements.Add(pElement));
}

void TRV_WindowView::Serialize(CArchive& ar) {
  TRV_Interface::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nPriority;
    m_elements.Serialize(ar);
    return;
  }
  ar >> m_nPriority;
  DeleteElements();
  m_elements.SerializeOwned(ar, RUNTIME_CLASS(TRV_AppearObject));
  for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) {
    // An archive can hold a null object, but the loops below call through each element without
    // testing it, so a null entry ends the load here.
    if (!m_elements[i]) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
}

int TRV_WindowView::Show(CObject* pObject) {
  m_bShown = 1;
  for (int i = 0; i < GetElementCount(); ++i) {
    TRV_AppearObject* pElement = GetElement(i);
    // The answer is worked out anew on each Show, so a second call for another object can turn an
    // element off as well as on.
    pElement->m_shown = pElement->IsVisible(pObject);
    if (pElement->m_shown) pElement->OnShow(pObject);
  }
  return GetElementCount();
}

void TRV_WindowView::Hide(CObject* pParam) {
  for (int i = 0; i < GetElementCount(); ++i) {
    TRV_AppearObject* pElement = GetElement(i);
    if (!pElement->m_shown) continue;
    // OnHide runs while the flag is still set; clearing it afterwards makes a second Hide skip
    // this element.
    pElement->OnHide(pParam);
    pElement->m_shown = 0;
  }
  m_bShown = 0;
}

void TRV_WindowView::Draw(CDC* pDC, INT_PTR param) {
  for (int i = GetElementCount() - 1; i >= 0; --i) {
    TRV_AppearObject* pElement = GetElement(i);
    if (pElement->m_shown) pElement->Draw(pDC, param);
  }
}

void TRV_WindowView::DrawFrames(CDC* pDC, INT_PTR param) {
  for (int i = GetElementCount() - 1; i >= 0; --i) GetElement(i)->DrawFrame(pDC, param);
}

int TRV_WindowView::Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR param) {
  if (!pRecord) return 0;
  for (int i = GetElementCount() - 1; i >= 0; --i) {
    TRV_AppearObject* pElement = GetElement(i);
    // The loop goes on after a hit: with elements 1 and 3 under the point, 3 is asked to fill the
    // record first and 1 is still asked after it.
    if (pElement->m_shown && pElement->HitTest(x, y)) pElement->FillPick(pRecord, param);
  }
  return pRecord->IsFilled() ? 1 : 0;
}
