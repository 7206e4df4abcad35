// Direct pixel writes for the device context's common shapes: spans of solid or hatched
// brushes, axis-aligned rectangles, one-pixel lines and even-odd polygons, each giving
// exactly the pixels of the QPainter path that the device context would draw otherwise.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/gdi/GdiHandles.h"
#include "platform/gdi/PixelWatch.h"

// One 8 x 8 tile of a hatch: true where the hatch line passes, by device coordinates mod 8.
bool HatchPixel(int hatch, int u, int v);

// Calls visit(x, y) for each pixel of the Bresenham line from from, stopping before to.
template <class Visit>
void ForEachLinePixel(QPoint from, QPoint to, Visit visit) {
  int x = from.x(), y = from.y();
  const int dx = to.x() > x ? to.x() - x : x - to.x();
  const int dy = -(to.y() > y ? to.y() - y : y - to.y());
  const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
  int err = dx + dy;
  while (x != to.x() || y != to.y()) {
    visit(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

class RasterFill {
 public:
  // What a fill writes: a solid colour, or a hatch whose gaps take gap when opaqueGap and
  // are left alone otherwise. The hatch is laid from the device origin.
  struct Paint {
    bool hatched = false;
    int hatch = 0;
    QRgb colour = 0;
    bool opaqueGap = false;
    QRgb gap = 0;
  };

  // clip null: the whole surface. The surface, and watch when there is one, must outlive
  // this object, which tells watch the bounds of what it wrote when it is destroyed.
  RasterFill(QImage& surface, const QRegion* clip, PixelWatch* watch = nullptr);
  RasterFill(RasterFill&&) = default;
  RasterFill& operator=(RasterFill&&) = delete;
  ~RasterFill();

  // False for surfaces of another pixel format than 32-bit RGB; nothing may be drawn then.
  bool IsUsable() const { return m_usable; }

  static Paint Solid(COLORREF colour);
  static Paint FromBrush(const BrushData& brush, int bkMode, COLORREF bk);

  // Pixels x0 <= x < x1 of row y.
  void Span(int y, int x0, int x1, const Paint& paint);
  // Every pixel of area (QRect's inclusive edges).
  void Rect(const QRect& area, const Paint& paint);
  // One run of pixels x0 <= x < x1 on row y.
  struct RowSpan {
    int y, x0, x1;
  };
  // Each of count spans moved by origin, in colour; quickest where they lie in one clip
  // rectangle, as the short runs of a line of text do.
  void SolidSpans(const RowSpan* spans, std::size_t count, QPoint origin, QRgb colour);
  // Bresenham from from, stopping before to.
  void ThinLine(QPoint from, QPoint to, QRgb colour);
  // The interior by the even-odd rule, as the raster engine scan-converts the polygon moved
  // by half a pixel without antialiasing: an edge crosses the rows below its upper end down
  // to its lower end, and a row's span runs from the pixel right of one crossing to the
  // pixel at (or left of) the next.
  void Polygon(const QPoint* points, int count, const Paint& paint);
  // An unscaled copy of source's pixels from sourceTopLeft into target (in this surface's
  // coordinates): rop is SRCCOPY, SRCPAINT (OR) or SRCAND (AND). The source rectangle must
  // lie inside source, which must be another image of the same format.
  void Blit(const QRect& target, const QImage& source, QPoint sourceTopLeft, DWORD rop);
  // mask OR'ed and then image AND'ed into target in one pass, each stretched to target by
  // nearest neighbour exactly as the raster engine samples a scaled image: per row, from the
  // start of each clipped run and again every kFetchRun pixels. mask and image must be images
  // of this format and the same size. False, with nothing drawn, where that sampling would
  // leave its fast arithmetic.
  bool MaskedStretch(const QRect& target, const QImage& mask, const QImage& image);

 private:
  void Run(QRgb* row, int y, int x0, int x1, const Paint& paint) const;
  // Span without noting its bounds, for the shapes that note their own.
  void SpanIn(int y, int x0, int x1, const Paint& paint);
  // Adds area to what this writer may have written.
  void Note(const QRect& area) { m_written |= area; }
  // Row y of the surface, whose pixels are taken for writing on the first call.
  QRgb* Row(int y);
  // Appends to m_runs the runs of source row sy of a masked stretch as target column ranges:
  // source column from + k covers target columns first[k] to first[k + 1].
  void StretchRow(const QImage& mask, const QImage& image, int sy, int from, const std::vector<int>& first);

  struct MaskedRun {
    enum Kind { Keep, Picture, Both } kind;
    int from, to;
  };
  std::vector<MaskedRun> m_runs;

  QImage& m_surface;
  // Held by one writer only: a moved-from writer tells nothing.
  struct WatchHandle {
    PixelWatch* watch;
    explicit WatchHandle(PixelWatch* w) : watch(w) {}
    WatchHandle(WatchHandle&& other) noexcept : watch(std::exchange(other.watch, nullptr)) {}
    WatchHandle& operator=(WatchHandle&&) = delete;
  };
  WatchHandle m_watch;
  qint64 m_keyBefore = 0;  // the surface's key before this writer took its pixels
  QRect m_written;
  uchar* m_bits = nullptr;
  qsizetype m_stride = 0;
  std::vector<QRect> m_clip;  // inside the surface, in QRegion's band order
  QRect m_bounds;             // of m_clip
  bool m_usable = false;
};
