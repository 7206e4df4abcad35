// ZQV_PersonArray: the owning array of persons, saved and loaded empty by the game.
#pragma once

#include "game/ZQV_Person.h"
#include "platform/afx/CObArray.h"

// Its class record names CObject as the base; it deletes its persons (not their items).
class ZQV_PersonArray : public CObArray {
  DECLARE_SERIAL(ZQV_PersonArray)

 public:
  ZQV_PersonArray() = default;
  ~ZQV_PersonArray() override;

  ZQV_Person* GetPerson(INT_PTR nIndex) const { return static_cast<ZQV_Person*>(GetAt(nIndex)); }
  // Deletes every person and empties the array.
  void DeleteAll();

  // MFC's CObArray form; loading accepts only ZQV_Person elements, each owned once.
  void Serialize(CArchive& ar) override;
};
