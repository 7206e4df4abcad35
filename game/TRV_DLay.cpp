// TRV_DLay: ownership of what lies in a cell, and its archive form.
#include "game/TRV_DLay.h"

#include <vector>

#include "game/ZQV_Enemy.h"
#include "game/ZQV_Hint.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_DLay, TRV_Lay, 1)

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define TRV_DLAY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRV_DLAY_UNDER_ASAN 1
#endif
#endif

#if defined(TRV_DLAY_UNDER_ASAN)
constexpr std::size_t kKeptBlocks = 0;  // the sanitizer sees every block freed
#else
constexpr std::size_t kKeptBlocks = 4096;  // two full-size floors with their map memories
#endif

// Freed blocks of sizeof(TRV_DLay) bytes. Never destroyed: lays may be freed by other
// static destructors at exit, and the blocks kept then are still reachable through it.
std::vector<void*>& KeptBlocks() {
  static auto* s_blocks = new std::vector<void*>;
  return *s_blocks;
}

}  // namespace

void* TRV_DLay::operator new(std::size_t size) {
  if (size == sizeof(TRV_DLay) && kKeptBlocks != 0) {
    std::vector<void*>& kept = KeptBlocks();
    if (!kept.empty()) {
      void* p = kept.back();
      kept.pop_back();
      return p;
    }
  }
  return ::operator new(size);
}

void TRV_DLay::operator delete(void* p, std::size_t size) {
  if (p == nullptr) return;
  if (size == sizeof(TRV_DLay) && kKeptBlocks != 0) {
    std::vector<void*>& kept = KeptBlocks();
    if (kept.size() < kKeptBlocks) {
      if (kept.capacity() == 0) kept.reserve(kKeptBlocks);
      kept.push_back(p);
      return;
    }
  }
  ::operator delete(p);
}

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
