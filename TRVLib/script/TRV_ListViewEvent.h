// TRV_ListViewEvent: the script command that shows a selection list for a named object.
#pragma once

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_NameFormEvent.h"

class TRV_ListView;

// The formula is archived and never calculated.
class TRV_ListViewEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_ListViewEvent)

 public:
  TRV_ListViewEvent() = default;
  // Releases its share of the view.
  ~TRV_ListViewEvent() override;
  // The name and formula, then the view as an object reference (read as a TRV_ListView).
  void Serialize(CArchive& ar) override;

  // With a view and a name that gives an object (through the run's local variables):
  // appends a TRV_ViewResult showing the view for it.  Answers 0 always: the run waits.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "選択表示( " + the name + " )".
  void GetText(CString& strText) const override;

  // Not owned; a view that loading made belongs to the shared keeper, whose share the
  // command holds.
  TRV_SharedRef<TRV_ListView> m_view;

 protected:
  // The view's name, or the empty text without a view.
  CString ViewName() const;
};
