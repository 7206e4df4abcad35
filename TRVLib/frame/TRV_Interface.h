// TRV_Interface: the root of the framework's views, named screens shown for an object.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/screen/TRV_PickRecord.h"

class CDC;

// Every operation of the root answers harmlessly, so any view can be asked anything.  The
// show parameter is the object the view is shown for; it is never owned.  GUI thread only.
class TRV_Interface : public TRV_Object {
  DECLARE_SERIAL(TRV_Interface)

 public:
  TRV_Interface() = default;
  ~TRV_Interface() override = default;
  // The name only (TRV_Object's form).

  virtual int IsShown() { return 0; }
  // Answers the number of elements shown or hidden by the call (0 here).
  virtual int Show(CObject* pObject) { return 0; }
  // pParam is the object the view was shown for.
  virtual void Hide(CObject* pParam) {}
  // param is handed on to the elements' drawing; it may carry a pointer.
  virtual void Draw(CDC* pDC, INT_PTR param) {}
  virtual void DrawFrames(CDC* pDC, INT_PTR param) {}
  // Fills the record from the element under (x, y); 1 when the record came out filled.
  virtual int Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR param) { return 0; }
};
