// GdiObjectCache: the process-wide store of loaded bitmaps, keyed by bitmap resource number.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/gdi/WinTypes.h"

class CBitmap;
class CGdiObject;

// Filled by TRV_DLay::DrawCell on the first use of each monster picture; entries stay until
// the application's exit empties the store. GUI thread only.
class GdiObjectStore {
 public:
  GdiObjectStore() = default;
  GdiObjectStore(const GdiObjectStore&) = delete;
  GdiObjectStore& operator=(const GdiObjectStore&) = delete;
  // Deletes whatever the exit left behind.
  ~GdiObjectStore();

  BOOL Lookup(UINT key, CGdiObject*& object) const;
  // The store owns object from now on; an object already under key is deleted first.
  void SetAt(UINT key, CGdiObject* object);
  // Deletes every stored object and every scaled copy, and empties the store.
  void DeleteAll();
  // source scaled to width x height exactly as StretchBlt with rop (SRCPAINT or SRCAND)
  // scales it, so that an unscaled blit of the copy with rop gives the same pixels; made on
  // first use and kept until DeleteAll (or until the copies pass kScaledPixelLimit pixels,
  // when all are dropped); owned by the store; null when it cannot be made. source must
  // stay alive as long as its copies: a stored bitmap, or one that lives until the exit.
  CBitmap* Scaled(CBitmap* source, int width, int height, DWORD rop);
  int GetCount() const { return static_cast<int>(m_objects.size()); }

 private:
  static constexpr long long kScaledPixelLimit = 64LL * 1024 * 1024;
  std::map<UINT, CGdiObject*> m_objects;
  std::map<std::tuple<const CBitmap*, int, int, DWORD>, std::unique_ptr<CBitmap>> m_scaled;
  long long m_scaledPixels = 0;
};

extern GdiObjectStore GdiObjectCache;
