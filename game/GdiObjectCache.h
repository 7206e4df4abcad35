// GdiObjectCache: the process-wide store of loaded bitmaps, keyed by bitmap resource number.
#pragma once

#include <map>

#include "platform/gdi/WinTypes.h"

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
  // Deletes every stored object and empties the store.
  void DeleteAll();
  int GetCount() const { return static_cast<int>(m_objects.size()); }

 private:
  std::map<UINT, CGdiObject*> m_objects;
};

extern GdiObjectStore GdiObjectCache;
