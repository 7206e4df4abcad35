// TRV_PoolRegistry: the constant-initialised pool list behind the small-object operators.
#include "TRVLib/TRV_PoolRegistry.h"

#include "TRVLib/TRV_SmallPool.h"

namespace {

// Zero-initialised before any dynamic initialisation, and trivially destructible.
TRV_SmallPool* s_pools[TRV_PoolRegistry::kMaxPools];
int s_count = 0;

}  // namespace

void TRV_PoolRegistry::Attach(TRV_SmallPool* pPool) {
  if (pPool == nullptr || s_count >= kMaxPools || IsAttached(pPool)) return;
  s_pools[s_count++] = pPool;
}

void TRV_PoolRegistry::Detach(TRV_SmallPool* pPool) {
  for (int i = 0; i < s_count; ++i) {
    if (s_pools[i] != pPool) continue;
    for (int j = i + 1; j < s_count; ++j) s_pools[j - 1] = s_pools[j];
    s_pools[--s_count] = nullptr;
    return;
  }
}

BOOL TRV_PoolRegistry::IsAttached(const TRV_SmallPool* pPool) {
  for (int i = 0; i < s_count; ++i)
    if (s_pools[i] == pPool) return TRUE;
  return FALSE;
}

int TRV_PoolRegistry::GetCount() { return s_count; }

void* TRV_PoolRegistry::Allocate(std::size_t nSize) {
  for (int i = 0; i < s_count; ++i) {
    if (static_cast<std::size_t>(s_pools[i]->GetElementSize()) == nSize) return s_pools[i]->Allocate();
  }
  return nullptr;
}

bool TRV_PoolRegistry::Release(void* p) {
  for (int i = 0; i < s_count; ++i) {
    LONG slot = s_pools[i]->SlotOf(p);
    if (slot >= 0) {
      s_pools[i]->Release(static_cast<DWORD>(slot));
      return true;
    }
  }
  return false;
}
