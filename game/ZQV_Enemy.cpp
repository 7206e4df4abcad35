// ZQV_Enemy: construction and archive form.
#include "game/ZQV_Enemy.h"

#include "game/ZQV_Hint.h"
#include "platform/afx/CArchive.h"

// Stores an enemy's state in a fixed order that reading must mirror, along with the hint it
// carries, which the enemy owns and deletes.
IMPLEMENT_SERIAL(ZQV_Enemy, CObject, 1)

ZQV_Enemy::ZQV_Enemy() { m_ambushGoal.Set(-1, -1, HeadingNone); }

ZQV_Enemy::~ZQV_Enemy() { delete m_carriedHint; }

void ZQV_Enemy::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_monsterKind << m_damage << m_tick << m_budget << m_position.m_heading << m_position.m_x
       << m_position.m_y << m_flags;
    ar.WriteObject(m_carriedHint);
    ar << m_ambushGoal.m_heading << m_ambushGoal.m_x << m_ambushGoal.m_y;
  } else {
    ar >> m_monsterKind >> m_damage >> m_tick >> m_budget >> m_position.m_heading >> m_position.m_x >>
        m_position.m_y >> m_flags;
    ZQV_Hint* hint = ar.ReadOwned<ZQV_Hint>();
    // Serialize may run on an enemy that already has a hint: the old one is freed, unless the
    // archive returned that same object.
    if (hint != m_carriedHint) delete m_carriedHint;
    m_carriedHint = hint;
    ar >> m_ambushGoal.m_heading >> m_ambushGoal.m_x >> m_ambushGoal.m_y;
  }
}
