// TRV_MoveEvent: the script command that moves the party to a place and floor.
#pragma once

#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_PlaceObject;

class TRV_MoveEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_MoveEvent)

 public:
  TRV_MoveEvent() = default;
  // Releases its share of the place.
  ~TRV_MoveEvent() override;
  // The place as an object reference (read as a TRV_PlaceObject), then the floor, x, y and
  // heading formulas' texts.
  void Serialize(CArchive& ar) override;

  // Appends a TRV_MoveResult with floor, x, y and heading from the four formulas
  // (calculated with no current object); its place stays null and its tag 0, since the
  // command's place may be a copy that a load made, which goes with the script.  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "移動イベント( " + the place's name, with no closing bracket (the text script editors
  // list); "移動イベント( )" without a place.
  void GetText(CString& strText) const override;

  // Owned by theSpace's place list; a place that loading made belongs to the shared keeper,
  // whose share the command holds.
  TRV_SharedRef<TRV_PlaceObject> m_place;
  TRV_StatusObForm m_floor;
  TRV_StatusObForm m_x;
  TRV_StatusObForm m_y;
  TRV_StatusObForm m_heading;
};
