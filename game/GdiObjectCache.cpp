// GdiObjectCache: lookup, insertion and the final deletion of the stored bitmaps, and their
// scaled copies.
#include "game/GdiObjectCache.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"

// Bitmaps are kept in two maps: originals under a number, and stretched copies under source
// pointer, size and raster operation. An original that Lookup misses is added with SetAt, and
// Scaled then answers repeated requests from the copies. Pointers handed out stay owned here, so
// DeleteAll ends them.
GdiObjectStore GdiObjectCache;

BOOL GdiObjectStore::Lookup(UINT key, CGdiObject*& object) const {
  const auto it = m_objects.find(key);
  if (it == m_objects.end()) return FALSE;
  object = it->second;
  return TRUE;
}

// A new key starts as a null slot, which delete ignores; storing the same object again must not
// delete it.
void GdiObjectStore::SetAt(UINT key, CGdiObject* object) {
  CGdiObject*& slot = m_objects[key];
  if (slot != object) delete slot;
  slot = object;
}

GdiObjectStore::~GdiObjectStore() { DeleteAll(); }

void GdiObjectStore::DeleteAll() {
  m_scaled.clear();
  m_scaledPixels = 0;
  for (auto& entry : m_objects) delete entry.second;
  m_objects.clear();
}

CBitmap* GdiObjectStore::Scaled(CBitmap* source, int width, int height, DWORD rop) {
  BITMAP info{};
  if (!source || width <= 0 || height <= 0 || !source->GetBitmap(&info)) return nullptr;
  if (rop != SRCPAINT && rop != SRCAND) return nullptr;
  const auto key = std::make_tuple(static_cast<const CBitmap*>(source), width, height, rop);
  if (const auto it = m_scaled.find(key); it != m_scaled.end()) return it->second.get();
  const long long pixels = static_cast<long long>(width) * height;
  // The limit is 67,108,864 pixels: 419 copies of 400 x 400 fit, and the 420th empties the map
  // first, ending pointers returned earlier.
  if (m_scaledPixels + pixels > kScaledPixelLimit) {
    m_scaled.clear();
    m_scaledPixels = 0;
  }
  auto scaled = std::make_unique<CBitmap>();
  CDC from, to;
  if (!scaled->CreateCompatibleBitmap(nullptr, width, height) || !from.CreateCompatibleDC(nullptr) ||
      !to.CreateCompatibleDC(nullptr)) {
    return nullptr;
  }
  from.SelectObject(source);
  to.SelectObject(scaled.get());
  // The operation's own scaling, over the value that it leaves as it found: black for OR,
  // white for AND.
  to.FillSolidRect(0, 0, width, height, rop == SRCPAINT ? RGB(0, 0, 0) : RGB(255, 255, 255));
  if (!to.StretchBlt(0, 0, width, height, &from, 0, 0, info.bmWidth, info.bmHeight, rop)) return nullptr;
  // The device contexts go first, because a bitmap can be selected into only one at a time and the
  // caller will select this one.
  to.DeleteDC();
  from.DeleteDC();
  m_scaledPixels += pixels;
  return m_scaled.emplace(key, std::move(scaled)).first->second.get();
}
