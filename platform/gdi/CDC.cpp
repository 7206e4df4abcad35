// Device-context state, selection, clipping, shapes and blits.
#include "platform/gdi/CDC.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdi/RasterFill.h"
#include "platform/gdi/TextLayout.h"

namespace {

// Stock objects a fresh DC starts with; never freed, so answers pointing at them stay valid.
CPen& StockPen() {
  static CPen* pen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
  return *pen;
}
CBrush& StockBrush() {
  static CBrush* brush = new CBrush(RGB(255, 255, 255));
  return *brush;
}
CFont& StockFont() {
  static CFont* font = [] {
    auto* f = new CFont;
    f->CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "");
    return f;
  }();
  return *font;
}

// Gives null alike for a null object, an object without data and data of another kind, so callers
// need only one test. The result shares ownership of the data.
template <class D>
std::shared_ptr<D> DataOf(const CGdiObject* object) {
  return object ? std::dynamic_pointer_cast<D>(object->Data()) : nullptr;
}

// The pixels a shape spanning corners a and b may reach with a pen of this width (half of
// it each side, and a pixel of rounding), worked in 64 bits and kept to around surface.
QRect PenReach(QPoint a, QPoint b, int penWidth, const QImage* surface) {
  // Half the pen rounded up, plus one: width 1 gives 2 pixels and width 5 gives 4. The width is
  // clamped first, so zero or negative widths count as 1.
  const int64_t w = (int64_t{std::clamp(penWidth, 1, 1 << 24)} + 1) / 2 + 1;
  const int64_t right = surface ? surface->width() : 0, bottom = surface ? surface->height() : 0;
  // Values stop one pixel outside the surface, which keeps them within int. A shape wholly to the
  // left collapses to column -1, and one wholly to the right to the column just past the last, so
  // neither meets the surface.
  const auto x = [&](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1, right)); };
  const auto y = [&](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1, bottom)); };
  return QRect(QPoint(x(int64_t{std::min(a.x(), b.x())} - w), y(int64_t{std::min(a.y(), b.y())} - w)),
               QPoint(x(int64_t{std::max(a.x(), b.x())} + w), y(int64_t{std::max(a.y(), b.y())} + w)));
}

// Takes corners in any order, with right and bottom exclusive: l = 2 and r = 5 cover columns 2 to
// 4. Equal edges give an empty rectangle, on which Rectangle and Ellipse return early.
QRect NormalisedRect(int l, int t, int r, int b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

}  // namespace

CDC::CDC() { ResetState(); }

CDC::~CDC() = default;

// Puts back the default state, which also lets go of a selected bitmap, and drops the saved
// levels. m_valid, the fixed surface and the wrappers are left to the callers.
void CDC::ResetState() {
  m_state = State{};
  m_state.pen = DataOf<PenData>(&StockPen());
  m_state.brush = DataOf<BrushData>(&StockBrush());
  m_state.font = nullptr;  // the stock font, made on first use (it needs the GUI app)
  m_saved.clear();
}

BOOL CDC::CreateCompatibleDC(CDC*) {
  // Releases whatever this DC held before, so calling this on a DC in use starts it afresh.
  DeleteDC();
  // Until a bitmap is selected the DC draws on this single black pixel, so a valid memory DC has a
  // surface from the start.
  auto one = std::make_shared<BitmapData>();
  one->image = QImage(1, 1, QImage::Format_RGB32);
  one->image.fill(Qt::black);
  m_state.bitmap = std::move(one);
  m_valid = true;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  const bool was = m_valid;
  ResetState();
  m_fixedSurface.reset();
  // Ends the life of wrappers that SelectObject handed out for data without an owner, so such
  // pointers must not be used after this call.
  m_wrappers.clear();
  m_valid = false;
  return was ? TRUE : FALSE;
}

// The DC shares ownership of the surface and draws on it for as long as it is attached. Selecting
// a bitmap is then refused. A null surface leaves the DC invalid.
void CDC::AttachSurface(std::shared_ptr<BitmapData> surface) {
  DeleteDC();
  m_fixedSurface = std::move(surface);
  m_valid = m_fixedSurface != nullptr;
}

QImage* CDC::Surface() {
  // A fixed surface takes precedence over the selected bitmap. Null means there is nothing to draw
  // on, and the drawing methods check for it.
  if (m_fixedSurface) return &m_fixedSurface->image;
  return m_state.bitmap ? &m_state.bitmap->image : nullptr;
}

const QImage* CDC::Surface() const { return const_cast<CDC*>(this)->Surface(); }

BitmapData* CDC::SurfaceData() const {
  return m_fixedSurface ? m_fixedSurface.get() : m_state.bitmap.get();
}

// Starts watching the rectangle under the image's present cache key, so that PixelsUnwritten can
// ask later whether it is still intact. A null or empty rectangle ends the watch instead. The -1
// turns the exclusive RECT edges into QRect's inclusive corners.
void CDC::WatchPixels(LPCRECT rect) {
  BitmapData* data = SurfaceData();
  if (!data) return;
  if (!rect || rect->right <= rect->left || rect->bottom <= rect->top) {
    data->watch.Forget();
    return;
  }
  data->watch.Mark(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)), data->image.cacheKey());
}

BOOL CDC::PixelsUnwritten(LPCRECT rect) const {
  const BitmapData* data = SurfaceData();
  // Without a surface or a proper rectangle the answer is FALSE, the same as for pixels that were
  // written.
  if (!data || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return FALSE;
  return data->watch.Intact(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                            data->image.cacheKey());
}

template <class W, class D>
W* CDC::Wrapper(const std::shared_ptr<D>& data) {
  // Finds the object to hand back for data being deselected: its owner if it has one, else the
  // wrapper made for it earlier, else a new one. The casts rely on the caller pairing W with the
  // matching data type D.
  if (!data) return nullptr;
  if (data->owner) return static_cast<W*>(data->owner);
  // Reusing a wrapper gives the same pointer for the same data and keeps the list from growing
  // each time a caller swaps objects back and forth.
  for (auto& w : m_wrappers)
    if (w->Data() == data) return static_cast<W*>(w.get());
  auto w = std::make_unique<W>();
  w->Borrow(data);
  m_wrappers.push_back(std::move(w));
  return static_cast<W*>(m_wrappers.back().get());
}

template <class W, class D>
W* CDC::SelectInto(std::shared_ptr<D>& slot, CGdiObject* object, const std::shared_ptr<D>& current) {
  // A null object, or one whose data is not a D, leaves the selection as it was and returns null.
  auto d = DataOf<D>(object);
  if (!d) return nullptr;
  // Must come before the assignment: current is often a reference to slot itself, and afterwards
  // this would look up the new object instead of the old one.
  W* old = Wrapper<W>(current);
  slot = std::move(d);
  return old;
}

CPen* CDC::SelectObject(CPen* pen) { return SelectInto<CPen>(m_state.pen, pen, m_state.pen); }

CBrush* CDC::SelectObject(CBrush* brush) {
  return SelectInto<CBrush>(m_state.brush, brush, m_state.brush);
}

CFont* CDC::SelectObject(CFont* font) {
  // An empty font slot stands for the stock font, so the first selection still has a previous font
  // to return. This is a copy of the pointer, not a reference to the slot.
  const auto current = m_state.font ? m_state.font : DataOf<FontData>(&StockFont());
  return SelectInto<CFont>(m_state.font, font, current);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  // Only a valid DC without a fixed surface accepts a bitmap.
  if (m_fixedSurface || !m_valid) return nullptr;
  return SelectInto<CBitmap>(m_state.bitmap, bitmap, m_state.bitmap);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  // Only the low 24 bits are kept: 0x01FF8040 is stored as 0xFF8040. The former colour is returned
  // so the caller can put it back.
  return std::exchange(m_state.text, colour & 0xFFFFFF);
}

COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_state.bk, colour & 0xFFFFFF); }

int CDC::SetBkMode(int mode) {
  // An unknown mode changes nothing and returns 0.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return std::exchange(m_state.bkMode, mode);
}

int CDC::SaveDC() {
  // Saves the selections, colours, clip and position, not the pixels. The copy shares ownership of
  // the selected data, so it outlives a later selection. The returned level counts from 1.
  m_saved.push_back(m_state);
  return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
  const int depth = static_cast<int>(m_saved.size());
  // Negative values count back from the newest level: at depth 3, -1 means level 3 and -3 means
  // level 1. Zero, or a value beyond the depth, fails and changes nothing.
  const int level = saved < 0 ? depth + saved + 1 : saved;
  if (level < 1 || level > depth) return FALSE;
  // Copied before the resize, which discards this level and those above it. Restoring level 2 of 3
  // leaves one saved, so the next SaveDC returns 2 again.
  m_state = m_saved[level - 1];
  m_saved.resize(level - 1);
  return TRUE;
}

int CDC::ClipKind() const {
  // The flag tells an absent clip, where the whole surface can be drawn on, from an empty one,
  // where nothing can.
  if (!m_state.clipped) return SIMPLEREGION;
  if (m_state.clip.isEmpty()) return NULLREGION;
  return m_state.clip.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::SelectClipRgn(CRgn* region) {
  if (!region) {
    m_state.clipped = false;
    m_state.clip = QRegion();
    return SIMPLEREGION;
  }
  const RgnData* r = region->Rgn();
  // A region object without data is an error and leaves the present clip in force.
  if (!r) return RGN_ERROR;
  m_state.clipped = true;
  // The region is copied, so later changes to the CRgn do not move this clip.
  m_state.clip = r->region;
  return ClipKind();
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  const QRegion r = (right > left && bottom > top)
                        ? QRegion(left, top, right - left, bottom - top)
                        : QRegion();
  // The first call sets the clip and later ones can only narrow it: columns 0 to 9 and then 5 to
  // 19 leave 5 to 9. An empty rectangle gives an empty clip, which stops all drawing.
  m_state.clip = m_state.clipped ? m_state.clip.intersected(r) : r;
  m_state.clipped = true;
  return ClipKind();
}

int CDC::GetClipBox(LPRECT rect) const {
  const QImage* s = Surface();
  QRect box = s ? s->rect() : QRect();
  // Only the clip's bounding box counts here, so for a complex clip the box may include pixels
  // that cannot be drawn. The return value tells the caller so.
  if (m_state.clipped) box = box.intersected(m_state.clip.boundingRect());
  if (box.isEmpty()) {
    *rect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  *rect = RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
  return ClipKind();
}

// Opens the painter on the surface with this DC's clip, and on false the caller must not draw.
// reach must cover every pixel the caller is going to write; null means the whole surface.
bool CDC::BeginPainter(QPainter& p, const QRect* reach) {
  QImage* s = Surface();
  if (!s || s->isNull()) return false;
  if (m_state.clipped && m_state.clip.isEmpty()) return false;  // Qt would not clip at all
  // Read before begin, which may detach the image from shared pixels and so change its key. The
  // watch is given the key from both sides of that step.
  const qint64 before = s->cacheKey();
  if (!p.begin(s)) return false;
  // Narrowing the reach to the surface and the clip's bounds keeps a watched rectangle from being
  // reported as written by drawing that cannot touch it.
  QRect written = reach ? reach->intersected(s->rect()) : s->rect();
  if (m_state.clipped) written &= m_state.clip.boundingRect();
  SurfaceData()->watch.Wrote(written, before, s->cacheKey());
  // Without smoothing, edges and scaled pixels keep exact colours instead of blends.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (m_state.clipped) p.setClipRegion(m_state.clip);
  return true;
}

bool CDC::CanDraw() const {
  const QImage* s = Surface();
  // The same conditions that BeginPainter tests, here for the raster path.
  return s && !s->isNull() && !(m_state.clipped && m_state.clip.isEmpty());
}

// An empty result is not a failure of the drawing call: the caller goes on to its QPainter path,
// or to StretchBlt in the case of BitBlt.
std::optional<RasterFill> CDC::Raster() {
  if (!m_fastPaths || !CanDraw()) return std::nullopt;
  std::optional<RasterFill> raster(std::in_place, *Surface(), m_state.clipped ? &m_state.clip : nullptr, &SurfaceData()->watch);
  if (!raster->IsUsable()) return std::nullopt;
  return raster;
}

void CDC::SolidFill(RasterFill& raster, const QRect& area, COLORREF colour) {
  const QImage& surface = *Surface();
  QRect target = area.intersected(surface.rect());
  bool rectangular = true;
  if (m_state.clipped) {
    // Only a clip of one rectangle fills its whole bounding box. With several, remembering the box
    // would claim pixels in the gaps that were never filled.
    rectangular = m_state.clip.rectCount() == 1;
    target = target.intersected(m_state.clip.boundingRect());
  }
  const QRgb rgb = ToQColor(colour).rgb();
  // Nothing has written to the pixels since they were filled with this colour (any write
  // detaches the image, which changes its key): filling them again changes nothing.
  if (m_filled.key == surface.cacheKey() && m_filled.colour == rgb && m_filled.area.contains(target)) return;
  raster.Rect(area, RasterFill::Solid(colour));
  // The old record is dropped first, so a fill that cannot be remembered leaves none. The key is
  // read after the fill, since it must describe the image with the new pixels in it.
  m_filled = Filled{};
  if (rectangular && !target.isEmpty()) m_filled = Filled{target, rgb, Surface()->cacheKey()};
}

std::optional<RasterFill> CDC::TextRaster(const QRect* box) {
  if (!m_fastPaths || !CanDraw()) return std::nullopt;
  // With no clip set, the surface's rectangle serves as the clip, so that box has something to
  // narrow.
  QRegion clip = m_state.clipped ? m_state.clip : QRegion(Surface()->rect());
  if (box) clip &= QRegion(*box);
  std::optional<RasterFill> raster(std::in_place, *Surface(), &clip, &SurfaceData()->watch);
  if (!raster->IsUsable()) return std::nullopt;
  return raster;
}

void CDC::FillArea(QPainter& p, const QRect& area, const BrushData& brush) {
  QPainterPath path;
  path.addRect(area);
  FillShape(p, path, brush);
}

void CDC::FillShape(QPainter& p, const QPainterPath& path, const BrushData& brush) {
  if (brush.kind == BrushData::Kind::Null) return;
  if (brush.kind == BrushData::Kind::Solid) {
    p.fillPath(path, ToQColor(brush.colour));
    return;
  }
  // The tile is laid from the device origin, so hatches of neighbouring fills line up.
  QImage tile(8, 8, QImage::Format_ARGB32);
  const QRgb line = ToQColor(brush.colour).rgb();
  // In OPAQUE mode the gaps between hatch lines get the background colour. Otherwise they have
  // alpha 0 and the pixels below show through.
  const QRgb gap = m_state.bkMode == OPAQUE ? ToQColor(m_state.bk).rgb() : qRgba(0, 0, 0, 0);
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u) tile.setPixel(u, v, HatchPixel(brush.hatch, u, v) ? line : gap);
  QBrush b(tile);
  // Pixel (x, y) takes tile pixel (x mod 8, y mod 8), so column 13 uses tile column 5 wherever the
  // shape begins.
  p.setBrushOrigin(0, 0);
  p.fillPath(path, b);
}

void CDC::DrawThinLine(QPainter& p, QPoint from, QPoint to, COLORREF colour) {
  std::vector<QPoint> pts;
  // The pixels come from ForEachLinePixel and are drawn as points, so Qt's own line rule does not
  // decide which ones are set.
  ForEachLinePixel(from, to, [&pts](int x, int y) { pts.emplace_back(x, y); });
  if (pts.empty()) return;
  p.setPen(QPen(ToQColor(colour), 1));
  p.drawPoints(pts.data(), static_cast<int>(pts.size()));
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint old(m_state.pos);
  m_state.pos = POINT{x, y};
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  const QPoint from(m_state.pos.x, m_state.pos.y), to(x, y);
  // The position moves even with a null pen or when nothing can be drawn, so a chain of LineTo
  // calls keeps its corners.
  m_state.pos = POINT{x, y};
  const PenData& pen = *m_state.pen;
  if (pen.style == PS_NULL) return TRUE;
  // Width 0 is drawn like width 1.
  if (pen.width <= 1) {
    if (auto raster = Raster()) {
      raster->ThinLine(from, to, ToQColor(pen.colour).rgb());
      return TRUE;
    }
  } else if (pen.width == 2 && (from.x() == to.x()) != (from.y() == to.y()) && std::min(from.x(), to.x()) > INT_MIN &&
             std::min(from.y(), to.y()) > INT_MIN) {
    // A level or upright line two pixels wide with round caps: the raster engine fills the
    // pixels from one left of and above its left or top end to its other end, the line's
    // pixels and those left of or above them.
    if (auto raster = Raster()) {
      // A line from (5, 3) to (9, 3) fills columns 4 to 9 of rows 2 and 3. The INT_MIN tests above
      // keep the -1 from overflowing, and a line of zero length does not come here because both of
      // its axes are equal.
      raster->Rect(QRect(QPoint(std::min(from.x(), to.x()) - 1, std::min(from.y(), to.y()) - 1),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                   RasterFill::Solid(pen.colour));
      return TRUE;
    }
  }
  QPainter p;
  const QRect reach = PenReach(from, to, pen.width, Surface());
  if (!BeginPainter(p, &reach)) return FALSE;
  if (pen.width <= 1) {
    DrawThinLine(p, from, to, pen.colour);
  } else {
    p.setPen(QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
  }
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  const QRect box = NormalisedRect(left, top, right, bottom);
  if (box.isEmpty()) return TRUE;
  const PenData& pen = *m_state.pen;
  if (auto raster = Raster(); raster && (pen.style == PS_NULL || pen.width <= 1)) {
    const bool framed = pen.style != PS_NULL;
    // For corners 0 and 10 the box is 0 to 9. With a frame, the inside is 1 to 8; with a null pen,
    // the fill is 0 to 8, leaving out the last column and row.
    const QRect inside = framed ? box.adjusted(1, 1, -1, -1) : box.adjusted(0, 0, -1, -1);
    if (m_state.brush->kind == BrushData::Kind::Solid) {
      SolidFill(*raster, inside, m_state.brush->colour);
    } else if (m_state.brush->kind == BrushData::Kind::Hatch) {
      raster->Rect(inside, RasterFill::FromBrush(*m_state.brush, m_state.bkMode, m_state.bk));
    }
    // Four strips one pixel thick. The corner pixels are written twice with the same colour, and
    // for a box one pixel wide the left and right strips coincide.
    if (framed) {
      const RasterFill::Paint ink = RasterFill::Solid(pen.colour);
      raster->Rect(QRect(box.left(), box.top(), box.width(), 1), ink);
      raster->Rect(QRect(box.left(), box.bottom(), box.width(), 1), ink);
      raster->Rect(QRect(box.left(), box.top(), 1, box.height()), ink);
      raster->Rect(QRect(box.right(), box.top(), 1, box.height()), ink);
    }
    return TRUE;
  }
  QPainter p;
  const QRect reach = PenReach(box.topLeft(), box.bottomRight(), pen.width, Surface());
  if (!BeginPainter(p, &reach)) return FALSE;
  if (pen.style == PS_NULL) {
    FillArea(p, box.adjusted(0, 0, -1, -1), *m_state.brush);
    return TRUE;
  }
  // Filled before the outline, so that the inner half of a wide pen covers the edge of the fill.
  FillArea(p, box.adjusted(1, 1, -1, -1), *m_state.brush);
  if (pen.width <= 1) {
    const QColor c = ToQColor(pen.colour);
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), c);
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), c);
    p.fillRect(QRect(box.left(), box.top(), 1, box.height()), c);
    p.fillRect(QRect(box.right(), box.top(), 1, box.height()), c);
  } else {
    p.setPen(QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // QPainter's outline falls one pixel beyond an integer rectangle's width and height, hence the
    // shorter box: for 0 to 9 the pen is centred on 0 and 9.
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  const QRect box = NormalisedRect(left, top, right, bottom);
  if (box.isEmpty()) return TRUE;
  QPainter p;
  const QRect reach = PenReach(box.topLeft(), box.bottomRight(), m_state.pen->width, Surface());
  if (!BeginPainter(p, &reach)) return FALSE;
  QPainterPath path;
  // The filled ellipse runs through the centres of the outermost pixels: a box of 0 to 9 spans 0.5
  // to 9.5.
  path.addEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  FillShape(p, path, *m_state.brush);
  const PenData& pen = *m_state.pen;
  if (pen.style != PS_NULL) {
    p.setPen(QPen(ToQColor(pen.colour), pen.width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(0, 0, -1, -1));
  }
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  // Two points are enough; they give a line drawn there and back.
  if (!points || count < 2) return FALSE;
  const PenData& pen = *m_state.pen;
  if (auto raster = Raster(); raster && (pen.style == PS_NULL || pen.width <= 1)) {
    std::vector<QPoint> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) corners.emplace_back(points[i].x, points[i].y);
    // The fill comes before the outline, which would otherwise be partly painted over.
    if (m_state.brush->kind != BrushData::Kind::Null) {
      raster->Polygon(corners.data(), count, RasterFill::FromBrush(*m_state.brush, m_state.bkMode, m_state.bk));
    }
    if (pen.style != PS_NULL) {
      const QRgb ink = ToQColor(pen.colour).rgb();
      // The modulo adds the closing edge: three points give 0-1, 1-2 and 2-0.
      for (int i = 0; i < count; ++i) raster->ThinLine(corners[i], corners[(i + 1) % count], ink);
    }
    return TRUE;
  }
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
  QPainter p;
  const QRect bounds = poly.boundingRect();
  const QRect reach = PenReach(bounds.topLeft(), bounds.bottomRight(), pen.width, Surface());
  if (!BeginPainter(p, &reach)) return FALSE;
  QPainterPath path;
  // Where a polygon crosses itself, areas enclosed an even number of times stay unfilled.
  path.setFillRule(Qt::OddEvenFill);
  // The half-pixel shift puts the corners on pixel centres.
  path.addPolygon(QPolygonF(poly).translated(0.5, 0.5));
  path.closeSubpath();
  FillShape(p, path, *m_state.brush);
  if (pen.style == PS_NULL) return TRUE;
  if (pen.width <= 1) {
    for (int i = 0; i < count; ++i) DrawThinLine(p, poly[i], poly[(i + 1) % count], pen.colour);
  } else {
    p.setPen(QPen(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly);
  }
  return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  auto b = DataOf<BrushData>(brush);
  // Uses the brush passed in, not the selected one. A null brush pointer, like an empty rectangle,
  // draws nothing.
  if (!rect || !b || rect->right <= rect->left || rect->bottom <= rect->top) return;
  const QRect area(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  if (auto raster = Raster()) {
    if (b->kind == BrushData::Kind::Solid) SolidFill(*raster, area, b->colour);
    else if (b->kind == BrushData::Kind::Hatch) raster->Rect(area, RasterFill::FromBrush(*b, m_state.bkMode, m_state.bk));
    return;
  }
  QPainter p;
  if (!BeginPainter(p, &area)) return;
  FillArea(p, area, *b);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour) {
  if (!rect) return;
  FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  // Done before the size test, so even an empty rectangle changes the background colour. The
  // change lasts: later hatch gaps and opaque text use this colour.
  SetBkColor(colour);
  if (cx <= 0 || cy <= 0) return;
  if (auto raster = Raster()) {
    SolidFill(*raster, QRect(x, y, cx, cy), colour);
    return;
  }
  QPainter p;
  const QRect area(x, y, cx, cy);
  if (!BeginPainter(p, &area)) return;
  p.fillRect(area, ToQColor(colour));
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
  const QImage* source = src ? src->Surface() : nullptr;
  const bool knownRop = rop == SRCCOPY || rop == SRCPAINT || rop == SRCAND;
  // The direct copy needs a source on another surface, in RGB32, with the requested rectangle
  // wholly inside it. Everything else, including a null source or an unknown rop, goes to
  // StretchBlt with equal sizes, which also settles the return value.
  if (source && source != Surface() && knownRop && width > 0 && height > 0 &&
      source->format() == QImage::Format_RGB32 &&
      source->rect().contains(QRect(xSrc, ySrc, width, height))) {
    if (auto raster = Raster()) {
      raster->Blit(QRect(x, y, width, height), *source, QPoint(xSrc, ySrc), rop);
      return TRUE;
    }
  }
  return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD rop) {
  if (!src || !src->Surface()) return FALSE;
  QPainter::CompositionMode mode;
  // Chosen before the size test, so an unsupported rop fails even when there would be nothing to
  // draw.
  switch (rop) {
    case SRCCOPY: mode = QPainter::CompositionMode_Source; break;
    case SRCPAINT: mode = QPainter::RasterOp_SourceOrDestination; break;
    case SRCAND: mode = QPainter::RasterOp_SourceAndDestination; break;
    default: return FALSE;
  }
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return TRUE;
  // A copy shares the pixels until this DC's painter detaches its own, so a DC may blit
  // from itself.
  const QImage source = *src->Surface();
  QPainter p;
  const QRect target(x, y, width, height);
  if (!BeginPainter(p, &target)) return FALSE;
  p.setCompositionMode(mode);
  p.drawImage(QRect(x, y, width, height), source, QRect(xSrc, ySrc, srcWidth, srcHeight));
  return TRUE;
}

BOOL CDC::StretchMasked(int x, int y, int width, int height, CDC* memory, CBitmap* mask, CBitmap* image) {
  if (!memory || !mask || !image || !mask->Image() || !image->Image()) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  // A false result from MaskedStretch falls through to the two blits below.
  if (auto raster = Raster(); raster && raster->MaskedStretch(QRect(x, y, width, height), *mask->Image(), *image->Image())) {
    return TRUE;
  }
  BOOL done = TRUE;
  // The order matters. ORing the mask turns the destination white where the mask is white, and
  // ANDing the image then leaves the image there. For one channel with 0x35 below: mask 0xFF and
  // image 0x80 give 0x80; mask 0x00 and image 0xFF keep 0x35. So the image should be white where
  // the mask is black.
  for (auto [bitmap, rop] : {std::pair{mask, DWORD{SRCPAINT}}, std::pair{image, DWORD{SRCAND}}}) {
    CBitmap* old = memory->SelectObject(bitmap);
    const QImage& source = *bitmap->Image();
    // The call stands before done, so the second pass runs even if the first failed.
    done = StretchBlt(x, y, width, height, memory, 0, 0, source.width(), source.height(), rop) && done;
    // Puts the memory DC's own bitmap back after each pass, so neither mask nor image stays
    // selected in it.
    if (old) memory->SelectObject(old);
  }
  return done;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const QImage* s = Surface();
  // Pixels outside the surface or the clip give CLR_INVALID, not a colour.
  if (!s || !s->valid(x, y)) return CLR_INVALID;
  if (m_state.clipped && !m_state.clip.contains(QPoint(x, y))) return CLR_INVALID;
  return FromQRgb(s->pixel(x, y));
}

int CDC::DrawText(const char* text, int count, LPRECT rect, UINT format) {
  if (!text || !rect) return 0;
  return TextLayout::Draw(*this, m_state.text, m_state.bk, m_state.bkMode, text, count, rect,
                          format);
}

BOOL CDC::PlayMetaFile(HENHMETAFILE metafile, LPCRECT bounds) {
  return PlayEnhMetaFile(this, metafile, bounds);
}

// With no font selected this builds the stock font on first use, so it needs the GUI application
// by then. Selecting another font can end the life of the returned data, so the reference should
// not be kept.
const FontData& CDC::CurrentFont() const {
  return m_state.font ? *m_state.font : *StockFont().Font();
}
