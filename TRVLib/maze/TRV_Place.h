// TRV_PlaceObject and its kinds: term places, towns, dungeons with their floors, and roads between places.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_FieldFloor;
class TRV_Interface;
class TRV_Position;

// Places are owned by theSpace's place list; positions archive a place as its index
// there.  The place answers the object protocol with its defaults.
class TRV_PlaceObject : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_PlaceObject)

 public:
  TRV_PlaceObject() = default;
  // Releases its share of the view.
  ~TRV_PlaceObject() override;
  // The name, the view as an object reference (a stored object of another class than a
  // view raises CArchiveException), the condition's text.
  void Serialize(CArchive& ar) override;

  // The place's view; not owned: a view that loading made belongs to the shared keeper,
  // whose share the place holds.
  TRV_SharedRef<TRV_Interface> m_view;
  TRV_StatusObForm m_condition;    // kept and archived; nothing evaluates it
};

// A place holding further objects, which it refers to but does not own.
class TRV_TermPlace : public TRV_PlaceObject {
  DECLARE_SERIAL(TRV_TermPlace)

 public:
  TRV_TermPlace() = default;
  ~TRV_TermPlace() override = default;
  // The place's layout, then m_objects in CObArray's form.
  void Serialize(CArchive& ar) override;

  virtual int GetObjectCount();
  // Every visitor may enter a term place.
  virtual int CanEnter(CObject* pVisitor, TRV_Position* pPosition);
  // Stores nValue in the position's place tag; a null position is left alone.
  virtual void SetPlaceTag(int nValue, TRV_Position* pPosition);

  CObArray m_objects;  // not owned
};

class TRV_Town : public TRV_TermPlace {
  DECLARE_SERIAL(TRV_Town)

 public:
  TRV_Town() = default;
  ~TRV_Town() override = default;
};

// A place that owns a stack of floors, numbered from 1 upward as they are added.
class TRV_Dungeon : public TRV_TermPlace {
  DECLARE_SERIAL(TRV_Dungeon)

 public:
  TRV_Dungeon() = default;
  ~TRV_Dungeon() override;
  // The term place's layout, the two values, then m_floors in CObArray's form.  Loading
  // deletes the floors held before and refuses anything but floors (null included).
  void Serialize(CArchive& ar) override;

  CObject* GetContent(int nIndex) override;
  int AddContent(CObject* pObject) override;
  int GetContentCount() override;

  virtual int GetFloorCount();
  // No visitor leaves a dungeon through this question; it answers 0.
  virtual int CanLeave(CObject* pVisitor, TRV_Position* pPosition);
  // 1 removed and deleted, 0 when no floor has that number.
  virtual int RemoveFloor(int nNumber);
  // Nothing to do when a visitor leaves.
  virtual void OnLeave(CObject* pVisitor, TRV_Position* pPosition);

  // Null outside 0 .. count - 1.
  TRV_FieldFloor* GetFloor(int nIndex);
  // Numbers and names the floor (1 first, then the last floor's number + 1) and takes
  // ownership; answers its index, or -1 refused (not a floor, or no number left), the
  // caller then still owning it.
  int AddFloor(CObject* pFloor);

  int m_firstValue = 0;   // archived; read by nothing here
  int m_secondValue = 0;  // archived; read by nothing here
  CObArray m_floors;      // of TRV_FieldFloor, owned
};

// A road between two places, which it refers to but does not own.
class TRV_Road : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_Road)

 public:
  TRV_Road() = default;
  ~TRV_Road() override = default;
  // The name, the value, then the two ends as object references.
  void Serialize(CArchive& ar) override;

  int m_value = 0;  // archived; read by nothing here
  TRV_PlaceObject* m_endA = nullptr;
  TRV_PlaceObject* m_endB = nullptr;
};
