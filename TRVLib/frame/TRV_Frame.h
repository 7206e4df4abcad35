// TRV_Frame: one entry of the frame work's stack, a shown view with an off-screen surface of its own.
#pragma once

#include "platform/afx/CString.h"
#include "TRVLib/rules/TRV_MoneyItem.h"

class CBitmap;
class CDC;
class CObject;
class TRV_Interface;

// A plain record of the ordinary heap, owned by the frame work.  It owns its memory device
// context and the bitmap selected into it; the view and the show parameter belong elsewhere
// and are never touched when the frame goes.  GUI thread only.
class TRV_Frame {
 public:
  TRV_Frame() = default;
  TRV_Frame(TRV_Interface* pView, CObject* pShowParameter);
  TRV_Frame(const TRV_Frame&) = delete;
  TRV_Frame& operator=(const TRV_Frame&) = delete;
  // ReleaseBitmap, then the device context; the name and the scope object go after.
  ~TRV_Frame();

  // Makes the owned surface: a memory device context compatible with pModel (null allowed)
  // with a bitmap of that size (GDI's rule: 0 or less makes 1 x 1) selected into it, drawing
  // text with a transparent background.  A surface held before is released first.
  void CreateSurface(CDC* pModel, int nWidth, int nHeight);
  // Selects the context's own first bitmap back, then deletes ours, so no context still
  // holds a deleted bitmap.  The context stays usable; does nothing without a bitmap.
  void ReleaseBitmap();

  CDC* GetDC() const { return m_pDC; }
  CBitmap* GetBitmap() const { return m_pBitmap; }

  int m_values[5] = {0, -1, 0, 0, 0};  // read by nothing
  TRV_MoneyItem m_scope;  // the frame's object scope, empty; nothing uses it
  CString m_name;
  TRV_Interface* m_pView = nullptr;     // the shown view; not owned; null for an empty frame
  CObject* m_pShowParameter = nullptr;  // handed to the view's Show and Hide; not owned
  int m_nLast = 0;

 private:
  CDC* m_pDC = nullptr;             // owned
  CBitmap* m_pBitmap = nullptr;     // owned; selected into m_pDC
  CBitmap* m_pOldBitmap = nullptr;  // the context's first bitmap, owned by the context
};
