// TRV_ListView: a window view listing the contents of an object, one row per element, from which
// the user picks one; and its item, member, stock and product kinds.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/frame/TRV_WindowView.h"

class TRV_Formulate;

// Each element stands for one row: its pick value is an index into the listed objects.
// The listed objects exist only between Show and Hide and are never owned.  GUI thread only.
class TRV_ListView : public TRV_WindowView {
  DECLARE_SERIAL(TRV_ListView)

 public:
  TRV_ListView() = default;
  ~TRV_ListView() override = default;

  // The elements as the window view shows them; then the listed objects become the
  // contents of pObject (through the object protocol, in content order) that the filter
  // accepts; the first row goes back to 0.
  int Show(CObject* pObject) override;
  // As the window view, then the list is emptied.
  void Hide(CObject* pParam) override;
  // Each shown element whose pick value indexes the list draws that listed object (as its
  // parameter); the others draw nothing.
  void Draw(CDC* pDC, INT_PTR param) override;
  // With enable 0 nothing is picked.  Otherwise each shown element under the point, last
  // first, fills the record with its row's object (null off the list) as the parameter,
  // and one with a pick code sets theSpace's system variable SELECTED to that object's
  // reference text.  1 when the record came out filled.
  int Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR enable) override;

  int GetListedCount() const { return static_cast<int>(m_listed.GetSize()); }
  // Null outside 0 .. count - 1.
  CObject* GetListed(int nIndex) const;

  int m_nFirstRow = 0;                // nothing reads it
  TRV_Formulate* m_pFilter = nullptr;  // not owned; null lists every content

 protected:
  // Appends the candidate when the filter, calculated with it as the current object and
  // with neither locals nor generator, comes out nonzero (or when there is no filter).
  void ListIfAccepted(CObject* pCandidate);
  // Empties the list, then lists the accepted contents of an object of the protocol.
  void ListContents(CObject* pObject);

  CObArray m_listed;  // not owned
};

// Shown for a creature, it lists the creature's inventory; for a container, its contents;
// for anything else, nothing.  The elements are shown for what is listed.
class TRV_ItemListView : public TRV_ListView {
  DECLARE_SERIAL(TRV_ItemListView)

 public:
  int Show(CObject* pObject) override;
};

// Shown for the party: its members.
class TRV_MemberListView : public TRV_ListView {
  DECLARE_SERIAL(TRV_MemberListView)
};

// Shown for a stock service: the creatures in stock that the filter accepts.  The first
// row is left as it was.
class TRV_StockListView : public TRV_ListView {
  DECLARE_SERIAL(TRV_StockListView)

 public:
  int Show(CObject* pObject) override;
};

class TRV_ProductListView : public TRV_ListView {
  DECLARE_SERIAL(TRV_ProductListView)
};
