// TRV_Character: the archive form of the extra fields.
#include "TRVLib/rules/TRV_Character.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"

// Extends the battle creature's archive form with three object maps and blocks of plain numbers
// and texts.
IMPLEMENT_SERIAL(TRV_Character, TRV_BattleCreature, 1)

TRV_Character::~TRV_Character() { ReleaseMaps(); }

void TRV_Character::ReleaseMaps() {
  for (CMapStringToOb& map : m_maps) TRV_ReleaseSharedMap(map);
}

void TRV_Character::Serialize(CArchive& ar) {
  TRV_BattleCreature::Serialize(ar);
  if (ar.IsStoring()) {
    for (CMapStringToOb& map : m_maps) map.Serialize(ar);
    ar << m_texts[0] << m_texts[1];
    for (int value : m_nFirstNumbers) ar << value;
    for (double value : m_dReals) ar << value;
    for (int value : m_nSecondNumbers) ar << value;
    return;
  }
  // Objects that an earlier load made for the maps are let go before the maps are refilled.
  ReleaseMaps();
  for (CMapStringToOb& map : m_maps) TRV_LoadSharedMap(ar, map, RUNTIME_CLASS(CObject), FALSE);
  // No lengths or tags are stored for these fields, so their order and the array sizes are the
  // format itself.
  ar >> m_texts[0] >> m_texts[1];
  for (int& value : m_nFirstNumbers) ar >> value;
  for (double& value : m_dReals) ar >> value;
  for (int& value : m_nSecondNumbers) ar >> value;
}
