// TRV_MemberListEvent: the script command that shows the world party's member list.
#pragma once

#include "TRVLib/script/TRV_ListViewEvent.h"

// Archive form is the selection list's; the name is not used.
class TRV_MemberListEvent : public TRV_ListViewEvent {
  DECLARE_SERIAL(TRV_MemberListEvent)

 public:
  TRV_MemberListEvent() = default;
  ~TRV_MemberListEvent() override = default;
  // With a view: appends a TRV_ViewResult showing it for theSpace's party.  Answers 0.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "メンバー一覧表示( " + the view's name (nothing without one) + " )".
  void GetText(CString& strText) const override;
};
