// TRV_PlaceObject: a named place of the world (town, dungeon) that positions refer to.
#pragma once

#include "TRVLib/TRV_GenerateObject.h"
#include "TRVLib/TRV_StatusObForm.h"

// Places are owned by theSpace's place list; positions archive a place as its index
// there.  The place answers the object protocol with its defaults.
class TRV_PlaceObject : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_PlaceObject)

 public:
  TRV_PlaceObject() = default;
  ~TRV_PlaceObject() override = default;
  // The name, the view as an object reference, the condition's text.
  // TODO: the view becomes a TRV_Interface pointer, read typed, when the view classes land.
  void Serialize(CArchive& ar) override;

  CObject* m_view = nullptr;       // the place's view; not owned
  TRV_StatusObForm m_condition;    // kept and archived; nothing evaluates it
};
