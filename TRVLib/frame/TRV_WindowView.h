// TRV_WindowView: a view made of owned screen elements that it shows, hides, draws and picks;
// and its plain kinds, the town, object and walking views.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/frame/TRV_Interface.h"

class TRV_AppearObject;

// The first element lies on top: drawing and picking run from the last element to the
// first.  GUI thread only.
class TRV_WindowView : public TRV_Interface {
  DECLARE_SERIAL(TRV_WindowView)

 public:
  TRV_WindowView() = default;
  // Deletes every element.
  ~TRV_WindowView() override;
  // The name, the priority, then the elements (count, then each as an owned object).
  // Loading deletes the elements held before and refuses anything but elements (null
  // included) with CArchiveException.  The shown flag is not archived.
  void Serialize(CArchive& ar) override;

  int IsShown() override { return m_bShown; }
  // Sets the shown flag and shows each element its visibility formula lets through for
  // pObject, calling its OnShow; answers the element count.
  int Show(CObject* pObject) override;
  // OnHide for each shown element, which is then hidden; then the view itself.
  void Hide(CObject* pParam) override;
  // The shown elements, last first.
  void Draw(CDC* pDC, INT_PTR param) override;
  // Every element's frame, shown or not, last first.
  void DrawFrames(CDC* pDC, INT_PTR param) override;
  // The shown elements under the point fill the record, last first; as a filled record is
  // left alone, the hit element nearest the end of the array wins.
  int Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR param) override;

  int GetElementCount() const { return static_cast<int>(m_elements.GetSize()); }
  TRV_AppearObject* GetElement(int nIndex) const;
  // Takes ownership of a non-null element; answers its index.
  int AddElement(TRV_AppearObject* pElement);
  void DeleteElements();

  int m_bShown = 0;
  int m_nPriority = 10000;  // archived; nothing reads it

 protected:
  CObArray m_elements;  // TRV_AppearObject, owned, never null
};

class TRV_TownView : public TRV_WindowView {
  DECLARE_SERIAL(TRV_TownView)
};

// The information of one object.
class TRV_ObjectView : public TRV_WindowView {
  DECLARE_SERIAL(TRV_ObjectView)
};

class TRV_WalkView : public TRV_ObjectView {
  DECLARE_SERIAL(TRV_WalkView)
};
