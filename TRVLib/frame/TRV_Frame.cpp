// TRV_Frame: the off-screen surface of a frame and its release in a safe order.
#include "TRVLib/frame/TRV_Frame.h"

#include "platform/gdi/CDC.h"

// Pairs a borrowed view with an owned drawing surface. CreateSurface remembers the bitmap that
// SelectObject displaced, and ReleaseBitmap needs it to free ours for deletion. The destructor
// therefore releases the bitmap while the context still exists.
TRV_Frame::TRV_Frame(TRV_Interface* pView, CObject* pShowParameter)
    : m_pView(pView), m_pShowParameter(pShowParameter) {}

TRV_Frame::~TRV_Frame() {
  ReleaseBitmap();
  if (m_pDC) m_pDC->DeleteDC();
  delete m_pDC;
}

void TRV_Frame::CreateSurface(CDC* pModel, int nWidth, int nHeight) {
  ReleaseBitmap();
  if (!m_pDC) m_pDC = new CDC;
  m_pDC->CreateCompatibleDC(pModel);
  m_pBitmap = new CBitmap;
  m_pBitmap->CreateCompatibleBitmap(pModel ? pModel : m_pDC, nWidth, nHeight);
  m_pOldBitmap = m_pDC->SelectObject(m_pBitmap);
  m_pDC->SetBkMode(TRANSPARENT);
}

void TRV_Frame::ReleaseBitmap() {
  if (!m_pBitmap) return;
  if (m_pDC && m_pOldBitmap) m_pDC->SelectObject(m_pOldBitmap);
  // Cleared so that a later release cannot select a stale bitmap.
  m_pOldBitmap = nullptr;
  m_pBitmap->DeleteObject();
  delete m_pBitmap;
  m_pBitmap = nullptr;
}
