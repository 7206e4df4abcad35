// TRV_DLay: ownership of what lies in a cell, and its archive form.
#include "game/TRV_DLay.h"

#include "game/ZQV_Enemy.h"
#include "game/ZQV_Hint.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_DLay, TRV_Lay, 1)

TRV_DLay::~TRV_DLay() {
  delete m_hint;
  delete m_enemy;
}

void TRV_DLay::SetHint(ZQV_Hint* hint) {
  if (hint == m_hint) return;
  delete m_hint;
  m_hint = hint;
}

void TRV_DLay::SetEnemy(ZQV_Enemy* enemy) {
  if (enemy == m_enemy) return;
  delete m_enemy;
  m_enemy = enemy;
}

void TRV_DLay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_mark << m_number;
    ar << m_kindWord << m_buriedSpot << m_digDepth << m_looseBonus << m_bombFuse;
    ar.WriteObject(m_hint);
    ar.WriteObject(m_enemy);
    ar << m_droppingsStamp << m_buriedStamp;
  } else {
    ar >> m_mark >> m_number;
    ar >> m_kindWord >> m_buriedSpot >> m_digDepth >> m_looseBonus >> m_bombFuse;
    // Each pointer is taken over as soon as it is read, so a failure later leaves the object destructible.
    SetHint(ar.ReadOwned<ZQV_Hint>());
    SetEnemy(ar.ReadOwned<ZQV_Enemy>());
    ar >> m_droppingsStamp >> m_buriedStamp;
  }
  m_items.Serialize(ar);
}
