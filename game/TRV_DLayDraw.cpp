// TRV_DLay's drawing: the floor-map cell with its fill, hatch, check mark and depth, the
// masked sprites of the corridor view, and the floor tint.
#include <memory>
#include <utility>

#include "game/CellDrawTables.h"
#include "game/GdiObjectCache.h"
#include "game/ScaleToRect.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/object/TRV_Reference.h"

namespace {

constexpr char kDepthFace[] = "ＭＳ Ｐゴシック";
constexpr COLORREF kMarkColour = RGB(255, 255, 192);

// The 22 bitmaps of CellSpriteTable, loaded on the first request and kept for the
// program's life; a bitmap that failed to load stays empty and is not tried again.
struct CellSpriteBitmaps {
  CBitmap image[CellSpriteCount];
  CBitmap mask[CellSpriteCount];

  CellSpriteBitmaps() {
    for (int kind = 0; kind < CellSpriteCount; ++kind) {
      if (const CellSprite* sprite = FindCellSprite(kind)) {
        image[kind].LoadBitmap(sprite->imageBitmap);
        mask[kind].LoadBitmap(sprite->maskBitmap);
      }
    }
  }
};

struct SpritePair {
  CBitmap* image = nullptr;
  CBitmap* mask = nullptr;
  bool IsDrawn() const { return image && mask; }
};

SpritePair KindSprite(int kind) {
  static CellSpriteBitmaps bitmaps;
  if (!FindCellSprite(kind)) return {};
  CBitmap* image = &bitmaps.image[kind];
  CBitmap* mask = &bitmaps.mask[kind];
  if (!image->GetSafeHandle() || !mask->GetSafeHandle()) return {};
  return {image, mask};
}

// The bitmap under number in GdiObjectCache, loaded and entered on first use; null when
// it cannot be loaded (nothing is entered then, so a later call tries again).
CBitmap* CachedBitmap(int number) {
  const UINT key = static_cast<UINT>(number);
  CGdiObject* object = nullptr;
  if (GdiObjectCache.Lookup(key, object)) return dynamic_cast<CBitmap*>(object);
  auto bitmap = std::make_unique<CBitmap>();
  if (!bitmap->LoadBitmap(key & 0xFFFF)) return nullptr;
  GdiObjectCache.SetAt(key, bitmap.get());
  return bitmap.release();
}

SpritePair EnemySprite(const ZQV_Enemy* enemy) {
  if (!enemy) return {};
  const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
  return {CachedBitmap(kind.imageBitmap), CachedBitmap(kind.maskBitmap)};
}

// The mask OR'ed in whitens the picture's place; the picture AND'ed over it leaves the
// destination wherever the mask is black.
void DrawMasked(CDC* dc, CDC* memory, const SpritePair& sprite, const CRect& rect, int stretch) {
  if (stretch) {
    dc->StretchMasked(rect.left, rect.top, rect.Width(), rect.Height(), memory, sprite.mask, sprite.image);
    return;
  }
  for (auto [bitmap, rop] : {std::pair{sprite.mask, DWORD{SRCPAINT}}, std::pair{sprite.image, DWORD{SRCAND}}}) {
    BITMAP info{};
    bitmap->GetBitmap(&info);
    CBitmap* old = memory->SelectObject(bitmap);
    dc->BitBlt(rect.left, rect.top, info.bmWidth, info.bmHeight, memory, 0, 0, rop);
    if (old) memory->SelectObject(old);
  }
}

void DrawCheckMark(CDC* dc, const CRect& r, int mark) {
  const int w = r.Width(), h = r.Height();
  // A cell less than a pixel wide has no room for a mark (and v would divide by zero).
  if (mark < 1 || mark > 3 || w <= 0) return;
  const int u = 3 * w / 5, l = u / 2;
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const int v = static_cast<int>(static_cast<double>(h) * (2 * l) / w) / 2;

  CPen pen(PS_SOLID, 2, kMarkColour);
  CBrush brush(RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  if (mark == 1) {
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->Ellipse(cx - l, cy - v, cx + l, cy + v);
    dc->SetBkMode(oldMode);
  } else if (mark == 2) {
    dc->MoveTo(cx, cy - v);
    dc->LineTo(cx + l, cy + v);
    dc->LineTo(cx - l, cy + v);
    dc->LineTo(cx, cy - v);
  } else {
    dc->MoveTo(cx - l, cy - v);
    dc->LineTo(cx + l, cy + v);
    dc->MoveTo(cx + l, cy - v);
    dc->LineTo(cx - l, cy + v);
  }
  if (oldBrush) dc->SelectObject(oldBrush);
  if (oldPen) dc->SelectObject(oldPen);
}

}  // namespace

void TRV_DLay::DrawMapCell(CDC* dc, const CRect& rect, int flag) {
  m_screenRect[0] = rect.left;
  m_screenRect[1] = rect.top;
  m_screenRect[2] = rect.right;
  m_screenRect[3] = rect.bottom;
  if (!dc) return;
  CRect r = rect;
  r.OffsetRect(1, 1);

  COLORREF fill;
  if (MapCellColour(GetCellKind(), &fill)) dc->FillSolidRect(&r, fill);
  if (m_kindWord != 0) {
    CBrush hatch(HS_BDIAGONAL, FloorTintColour(GetTint()));
    const COLORREF oldBack = dc->SetBkColor(fill);
    dc->FillRect(&r, &hatch);
    dc->SetBkColor(oldBack);
  }

  DrawCheckMark(dc, r, (m_number >> 28) & 7);

  if (m_digDepth != 0) {
    // Text colour and mode are left as set: the map's SaveDC and RestoreDC bracket them.
    dc->SetTextColor(RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(ScaleToRect(r, 16000), kDepthFace, dc);
    CFont* oldFont = dc->SelectObject(&font);
    dc->DrawText(FormatInt(static_cast<int>(m_digDepth)), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (oldFont) dc->SelectObject(oldFont);
  }
}

void TRV_DLay::DrawCell(CDC* dc, const CRect& rect, int flag) {
  if (!dc) return;
  const SpritePair kind = KindSprite(GetCellKind());
  const SpritePair enemy = EnemySprite(m_enemy);
  if (!kind.IsDrawn() && !enemy.IsDrawn()) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  if (kind.IsDrawn()) DrawMasked(dc, &memory, kind, rect, flag);
  if (enemy.IsDrawn()) DrawMasked(dc, &memory, enemy, rect, flag);
  memory.DeleteDC();
}

void TRV_DLay::DrawTint(CDC* dc, const POINT* corners) {
  const int tint = GetTint();
  if (!dc || tint == 0 || tint >= FloorTintCount) return;
  CPen pen(PS_SOLID, 1, FloorTintColours[tint]);
  CBrush brush(FloorTintColours[tint]);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Polygon(corners, 4);
  if (oldBrush) dc->SelectObject(oldBrush);
  if (oldPen) dc->SelectObject(oldPen);
}
