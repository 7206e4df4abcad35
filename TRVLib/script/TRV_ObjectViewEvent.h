// TRV_ObjectViewEvent: the script command that shows one named object's information.
#pragma once

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_NameEvent.h"

class TRV_ObjectView;

class TRV_ObjectViewEvent : public TRV_NameEvent {
  DECLARE_SERIAL(TRV_ObjectViewEvent)

 public:
  TRV_ObjectViewEvent() = default;
  // Releases its share of the view.
  ~TRV_ObjectViewEvent() override;
  // The name, then the view as an object reference (read as a TRV_ObjectView).
  void Serialize(CArchive& ar) override;

  // With a view and a name that gives an object (through the run's local variables):
  // appends a TRV_ViewResult showing the view for it.  Answers 0 always: the run waits.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "単体情報表示( " + the name + " )".
  void GetText(CString& strText) const override;

  // Not owned; a view that loading made belongs to the shared keeper, whose share the
  // command holds.
  TRV_SharedRef<TRV_ObjectView> m_view;
};
