// TRV_SetItemRefEvent: the script command that finds an item of the party by formula and names it.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

class TRV_Creature;
class TRV_GenerateObject;

// The name receives the item, the second name the container that holds it, the third
// name the creature that carries it; an empty name receives nothing.
class TRV_SetItemRefEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_SetItemRefEvent)

 public:
  TRV_SetItemRefEvent() = default;
  // The base's form, then the third name.
  void Serialize(CArchive& ar) override;
  // Member by member of theSpace's party: a creature that is no battle creature clears
  // the third name and ends the search; otherwise the first equipped item, then the first
  // inventory item, for which the formula (the item current) is nonzero.  The first find
  // appends the references (holder, creature, item); nothing found appends nothing.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;

  CString m_thirdName;

 private:
  // The creature's first item that the formula accepts; ppHolder gets its container, null
  // for an equipped item.
  CObject* FindItem(TRV_Creature& creature, CMapStringToString& locals, TRV_Random* pRandom,
                    TRV_GenerateObject** ppHolder);
};
