// TRV_ItemGenerator: the item layer of generators and the last rolled volume.
#include "TRVLib/generators/TRV_ItemGenerator.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CMapStringToString.h"
#include "TRVLib/rules/TRV_Item.h"

// Derives an item's weight, size and value from one volume roll, which the formulas read under the
// name VOLUME. FillItem runs the action layer first; container generators call it too, then pick
// up the same roll through LastRolledVolume.
IMPLEMENT_SERIAL(TRV_ItemGenerator, TRV_ActionObGenerator, 1)

int LastRolledVolume = 0;

void TRV_SetVolumeName(CMapStringToString& names, int nVolume) {
  CString text;
  text.Format("%d", nVolume);
  names.SetAt("VOLUME", text);
}

void TRV_ItemGenerator::Serialize(CArchive& ar) {
  TRV_ActionObGenerator::Serialize(ar);
  if (ar.IsStoring())
    ar << static_cast<DWORD>(m_nItemCode);
  else {
    DWORD code = 0;
    ar >> code;
    m_nItemCode = static_cast<int>(code);
  }
  m_volumeDice.Serialize(ar);
  m_firstFormula.Serialize(ar);
  m_weightFormula.Serialize(ar);
  m_sizeFormula.Serialize(ar);
  m_valueFormula.Serialize(ar);
  m_valueDice.Serialize(ar);
}

void TRV_ItemGenerator::FillItem(TRV_Item* pItem, TRV_Random* pRandom) {
  FillActions(pItem, pRandom);
  pItem->SetItemCode(m_nItemCode);
  // Dice and formulas all receive pRandom, so the order of these steps matters: moving one can
  // change what the same random sequence produces.
  const int volume = m_volumeDice.Roll(pRandom);
  LastRolledVolume = volume;
  CMapStringToString names(10);
  TRV_SetVolumeName(names, volume);
  pItem->SetWeight(m_weightFormula.Calculate(&names, pRandom));
  pItem->SetSize(m_sizeFormula.Calculate(&names, pRandom));
  const int roll = m_valueDice.Roll(pRandom);
  const int formula = m_valueFormula.Calculate(&names, pRandom);
  // Both factors are widened before they are multiplied: 100000 times 50000 is 5000000000, more
  // than an int holds.
  pItem->SetValue(static_cast<LONGLONG>(formula) * static_cast<LONGLONG>(roll));
}

CObject* TRV_ItemGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  auto* item = TakeOrMake<TRV_Item>(pObject);
  if (item != nullptr) FillItem(item, pRandom);
  return item;
}
