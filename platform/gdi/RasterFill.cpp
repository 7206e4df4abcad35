// Direct span, rectangle, line and polygon writes with the raster engine's aliased pixel sets.
#include "platform/gdi/RasterFill.h"

#include "platform/gdi/Bands.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <utility>

namespace {

// A coordinate kept within 2^30 of the origin, where every surface lies, so that sums of
// two stay inside int.
int Near(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30)); }

// The rectangle from (left, top) to (right, bottom), inclusive, its sides kept Near.
QRect Bounds(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return QRect(QPoint(Near(left), Near(top)), QPoint(Near(right), Near(bottom)));
}

}  // namespace

// Writes pixels straight into a 32-bit image. The constructor trims the clip to the surface; Rect,
// ThinLine and Polygon then reduce their shapes to calls of Span, which cuts each run against the
// clip rectangles before Run stores it, while Blit walks those rectangles itself. Hatches are
// looked up by device coordinates modulo 8, so adjoining fills continue one pattern.
bool HatchPixel(int hatch, int u, int v) {
  switch (hatch) {
    case HS_HORIZONTAL: return v == 7;
    case HS_VERTICAL: return u == 4;
    case HS_FDIAGONAL: return u == v;
    case HS_BDIAGONAL: return u + v == 7;
    case HS_CROSS: return v == 7 || u == 4;
    case HS_DIAGCROSS: return u == v || u + v == 7;
    default: return false;
  }
}

RasterFill::~RasterFill() {
  if (m_watch.watch && m_bits) m_watch.watch->Wrote(m_written & m_bounds, m_keyBefore, m_surface.cacheKey());
}

RasterFill::RasterFill(QImage& surface, const QRegion* clip, PixelWatch* watch) : m_surface(surface), m_watch(watch) {
  m_usable = surface.format() == QImage::Format_RGB32 && !surface.isNull();
  if (!m_usable) return;
  const QRect all = surface.rect();
  if (!clip) {
    m_clip.push_back(all);
  } else {
    for (const QRect& r : *clip) {
      const QRect in = r.intersected(all);
      if (!in.isEmpty()) m_clip.push_back(in);
    }
  }
  for (const QRect& r : m_clip) m_bounds = m_bounds.united(r);
}

RasterFill::Paint RasterFill::Solid(COLORREF colour) {
  Paint p;
  p.colour = ToQColor(colour).rgb();
  return p;
}

RasterFill::Paint RasterFill::FromBrush(const BrushData& brush, int bkMode, COLORREF bk) {
  Paint p = Solid(brush.colour);
  if (brush.kind == BrushData::Kind::Hatch) {
    p.hatched = true;
    p.hatch = brush.hatch;
    p.opaqueGap = bkMode == OPAQUE;
    p.gap = ToQColor(bk).rgb();
  }
  return p;
}

void RasterFill::Run(QRgb* row, int y, int x0, int x1, const Paint& paint) const {
  if (!paint.hatched) {
    if (x1 - x0 <= 8) {  // an upright line's pixel, a short run: not worth a call
      for (int x = x0; x < x1; ++x) row[x] = paint.colour;
      return;
    }
    // glibc's wmemset is the vectorised 32-bit fill.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    std::wmemset(reinterpret_cast<wchar_t*>(row + x0), static_cast<wchar_t>(paint.colour), x1 - x0);
    return;
  }
  // The row's eight pixels of the tile, laid from the device origin: each x takes tile[x & 7].
  const int v = y & 7;
  QRgb tile[8];
  bool line[8];
  for (int u = 0; u < 8; ++u) {
    line[u] = HatchPixel(paint.hatch, u, v);
    tile[u] = line[u] ? paint.colour : paint.gap;
  }
  if (paint.opaqueGap) {
    int x = x0;
    for (; x < x1 && (x & 7); ++x) row[x] = tile[x & 7];
    for (; x + 8 <= x1; x += 8) std::copy(tile, tile + 8, row + x);
    for (; x < x1; ++x) row[x] = tile[x & 7];
    return;
  }
  for (int u = 0; u < 8; ++u) {
    if (!line[u]) continue;
    int x = (x0 & ~7) + u;
    if (x < x0) x += 8;
    for (; x < x1; x += 8) row[x] = paint.colour;
  }
}

QRgb* RasterFill::Row(int y) {
  if (!m_bits) {
    m_keyBefore = m_surface.cacheKey();
    m_bits = m_surface.bits();  // detaches once, which gives the surface a new cache key
    m_stride = m_surface.bytesPerLine();
  }
  return reinterpret_cast<QRgb*>(m_bits + y * m_stride);
}

void RasterFill::Span(int y, int x0, int x1, const Paint& paint) {
  if (x0 < x1) Note(QRect(QPoint(x0, y), QPoint(x1 - 1, y)));
  SpanIn(y, x0, x1, paint);
}

void RasterFill::SpanIn(int y, int x0, int x1, const Paint& paint) {
  if (x0 >= x1 || y < m_bounds.top() || y > m_bounds.bottom()) return;
  QRgb* row = nullptr;
  for (const QRect& r : m_clip) {
    if (y < r.top() || y > r.bottom()) continue;
    const int from = std::max(x0, r.left()), to = std::min(x1, r.right() + 1);
    if (from >= to) continue;
    if (!row) row = Row(y);
    Run(row, y, from, to, paint);
  }
}

void RasterFill::Rect(const QRect& area, const Paint& paint) {
  const QRect box = area.intersected(m_bounds);
  if (box.isEmpty()) return;
  Note(box);
  Row(box.top());  // the pixels are taken here, before any band runs
  // The clip rectangles do not overlap, so each of them takes its own part whole.
  for (const QRect& r : m_clip) {
    const QRect part = r.intersected(box);
    if (part.isEmpty()) continue;
    const int x0 = part.left(), x1 = part.right() + 1;
    ForEachBand(part.height(), qint64{part.width()} * part.height(), [&](int from, int to) {
      QRgb* row = Row(part.top() + from);
      const qsizetype step = m_stride / static_cast<qsizetype>(sizeof(QRgb));
      for (int y = part.top() + from; y < part.top() + to; ++y, row += step) Run(row, y, x0, x1, paint);
    });
  }
}

void RasterFill::SolidSpans(const RowSpan* spans, std::size_t count, QPoint origin, QRgb colour) {
  if (count == 0) return;
  int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
  for (std::size_t i = 0; i < count; ++i) {
    top = std::min(top, spans[i].y);
    bottom = std::max(bottom, spans[i].y);
    left = std::min(left, spans[i].x0);
    right = std::max(right, spans[i].x1);
  }
  const QRect ink = Bounds(int64_t{origin.x()} + left, int64_t{origin.y()} + top, int64_t{origin.x()} + right - 1,
                          int64_t{origin.y()} + bottom);
  Note(ink);
  for (const QRect& r : m_clip) {
    if (!r.contains(ink)) continue;
    // Every span lies inside this one clip rectangle: no span needs cutting.
    Row(ink.top());
    for (std::size_t i = 0; i < count; ++i) {
      QRgb* row = Row(origin.y() + spans[i].y) + origin.x();
      for (int x = spans[i].x0; x < spans[i].x1; ++x) row[x] = colour;
    }
    return;
  }
  Paint paint;
  paint.colour = colour;
  for (std::size_t i = 0; i < count; ++i)
    SpanIn(Near(int64_t{origin.y()} + spans[i].y), Near(int64_t{origin.x()} + spans[i].x0),
           Near(int64_t{origin.x()} + spans[i].x1), paint);
}

void RasterFill::ThinLine(QPoint from, QPoint to, QRgb colour) {
  Paint paint;
  paint.colour = colour;
  Note(QRect(from, to).normalized());
  if (from.y() == to.y()) {
    // The pixels the line visits, from its start up to but not including its end, in one span.
    if (from.x() < to.x()) SpanIn(from.y(), from.x(), to.x(), paint);
    else if (from.x() > to.x()) SpanIn(from.y(), to.x() + 1, from.x() + 1, paint);
    return;
  }
  if (from.x() == to.x()) {
    // Likewise down one column, each clip rectangle's rows at a time.
    const int x = from.x();
    const int top = from.y() < to.y() ? from.y() : to.y() + 1;
    const int bottom = from.y() < to.y() ? to.y() : from.y() + 1;  // exclusive
    for (const QRect& r : m_clip) {
      if (x < r.left() || x > r.right()) continue;
      const int y1 = std::min(bottom, r.bottom() + 1);
      for (int y = std::max(top, r.top()); y < y1; ++y) Row(y)[x] = colour;
    }
    return;
  }
  ForEachLinePixel(from, to, [&](int x, int y) { SpanIn(y, x, x + 1, paint); });
}

void RasterFill::Polygon(const QPoint* points, int count, const Paint& paint) {
  if (count < 2 || m_clip.empty()) return;
  // Edges in 16.16 fixed point, the engine's own arithmetic: vertices in 26.6 at the
  // pixel's centre, rows sampled at their middle, a crossing's pixel = its x >> 16.
  struct Edge {
    int top, bottom;
    int64_t x, delta;
  };
  std::vector<Edge> edges;
  edges.reserve(count);
  {
    int l = points[0].x(), r = l, t = points[0].y(), b = t;
    for (int i = 1; i < count; ++i) {
      l = std::min(l, points[i].x());
      r = std::max(r, points[i].x());
      t = std::min(t, points[i].y());
      b = std::max(b, points[i].y());
    }
    Note(Bounds(int64_t{l} - 1, int64_t{t} - 1, int64_t{r} + 1, int64_t{b} + 1));
  }
  const int rowTop = m_bounds.top(), rowBottom = m_bounds.bottom();
  int first = rowBottom + 1, last = rowTop - 1;
  for (int i = 0; i < count; ++i) {
    QPoint a = points[i], b = points[(i + 1) % count];
    if (a.y() > b.y()) std::swap(a, b);
    const int64_t ax = int64_t{a.x()} * 64 + 32, ay = int64_t{a.y()} * 64 + 32;
    const int64_t bx = int64_t{b.x()} * 64 + 32, by = int64_t{b.y()} * 64 + 32;
    const int top = std::max<int64_t>(rowTop, (ay + 32) >> 6);
    const int bottom = std::min<int64_t>(rowBottom, (by - 32) >> 6);
    if (top > bottom) continue;
    const int64_t aFP = 32768 + ax * 1024;
    Edge e{top, bottom, aFP, 0};
    if (bx != ax) {
      const double slope = static_cast<double>(bx - ax) / static_cast<double>(by - ay);
      e.delta = static_cast<int64_t>(slope * 65536.);
      e.x = aFP + ((e.delta * (int64_t{top} * 65536 + 32768 - ay * 1024)) >> 16);
    }
    edges.push_back(e);
    first = std::min(first, top);
    last = std::max(last, bottom);
  }
  // A convex outline crosses each row twice: those two stay in registers, and only rows
  // crossed more often gather and sort their crossings.
  std::vector<int> crossings;
  for (int y = first; y <= last; ++y) {
    int found = 0, c0 = 0, c1 = 0;
    crossings.clear();
    for (Edge& e : edges) {
      if (y < e.top || y > e.bottom) continue;
      const int c = Near(e.x >> 16);
      e.x += e.delta;
      if (found == 0) {
        c0 = c;
      } else if (found == 1) {
        c1 = c;
      } else {
        if (found == 2) crossings.assign({c0, c1});
        crossings.push_back(c);
      }
      ++found;
    }
    if (found == 2) {
      SpanIn(y, std::min(c0, c1), std::max(c0, c1), paint);
    } else if (found > 2) {
      std::sort(crossings.begin(), crossings.end());
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) SpanIn(y, crossings[k], crossings[k + 1], paint);
    }
  }
}

void RasterFill::Blit(const QRect& target, const QImage& source, QPoint sourceTopLeft, DWORD rop) {
  const int dx = sourceTopLeft.x() - target.left(), dy = sourceTopLeft.y() - target.top();
  Note(target);
  for (const QRect& r : m_clip) {
    const QRect part = r.intersected(target);
    if (part.isEmpty()) continue;
    const int n = part.width();
    const uchar* bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    Row(part.top());  // the pixels are taken here, before any band runs
    ForEachBand(part.height(), qint64{n} * part.height(), [&](int first, int last) {
      for (int y = part.top() + first; y < part.top() + last; ++y) {
        QRgb* to = Row(y) + part.left();
        const QRgb* from = reinterpret_cast<const QRgb*>(bits + (y + dy) * stride) + part.left() + dx;
        if (rop == SRCCOPY) {
          std::copy(from, from + n, to);
        } else if (rop == SRCPAINT) {
          for (int i = 0; i < n; ++i) to[i] |= from[i];
        } else {
          for (int i = 0; i < n; ++i) to[i] &= from[i];
        }
      }
    });
  }
}

namespace {

// The raster engine fetches a transformed source in runs of this many pixels, each run's
// first sample computed afresh and the others stepped in 16.16 fixed point.
constexpr int kFetchRun = 2048;

// The engine's inverse of "move to the target's corner, then scale by target/source",
// nudged by 1/65536 of a pixel as its span setup does: source = scale * device + offset.
struct Axis {
  double scale, offset;
  Axis(int targetStart, int targetSize, int sourceSize) {
    const double forward = double(targetSize) / double(sourceSize);
    const double shift = (1.0 / 65536) * forward + double(targetStart);
    scale = 1. / forward;
    offset = -shift * scale;
  }
  // 16.16 source coordinate of the centre of device pixel p.
  double At(int p) const { return (scale * (p + 0.5) + offset) * 65536; }
};

bool InFixedRange(double v) { return v > -2147483648.0 && v < 2147483647.0; }

}  // namespace

bool RasterFill::MaskedStretch(const QRect& target, const QImage& mask, const QImage& image) {
  if (mask.size() != image.size() || mask.format() != QImage::Format_RGB32 ||
      image.format() != QImage::Format_RGB32 || target.isEmpty() || mask.isNull())
    return false;
  Note(target);
  const int sw = mask.width(), sh = mask.height();
  const Axis ax(target.left(), target.width(), sw), ay(target.top(), target.height(), sh);
  // The engine's fast path needs offsets below 1e4 and 16.16 values within int.
  if (std::abs(ax.offset) >= 1e4 || std::abs(ay.offset) >= 1e4) return false;
  if (!InFixedRange(ax.At(target.left())) || !InFixedRange(ax.At(target.right() + 1)) ||
      !InFixedRange(ay.At(target.top())) || !InFixedRange(ay.At(target.bottom() + 1)))
    return false;
  const int step = static_cast<int>(ax.scale * 65536);
  std::vector<int> columns;
  int columnsFrom = 0, columnsTo = -1;
  for (const QRect& r : m_clip) {
    const QRect part = r.intersected(target);
    if (part.isEmpty()) continue;
    if (part.left() != columnsFrom || part.right() != columnsTo) {
      columnsFrom = part.left();
      columnsTo = part.right();
      columns.resize(part.width());
      for (int run = 0; run < part.width(); run += kFetchRun) {
        int fx = static_cast<int>(ax.At(part.left() + run));
        for (int i = run; i < std::min(part.width(), run + kFetchRun); ++i, fx += step)
          columns[i] = std::clamp(fx >> 16, 0, sw - 1);
      }
    }
    const int n = part.width();
    const int* col = columns.data();
    // Each source column covers a stretch of target columns, in order, so the runs of a
    // source row carry over to the target row; first[k] is the first target column of
    // source column columns[0] + k.
    const bool ordered = std::is_sorted(columns.begin(), columns.end());
    std::vector<int> first;
    if (ordered) {
      first.assign(col[n - 1] - col[0] + 2, n);
      for (int i = n - 1; i >= 0; --i) first[col[i] - col[0]] = i;
      for (int k = static_cast<int>(first.size()) - 2; k >= 0; --k) first[k] = std::min(first[k], first[k + 1]);
    }
    int rowOf = -1;
    const QRgb* model = nullptr;  // a target row already holding this source row's picture runs
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const int sy = std::clamp(static_cast<int>(ay.At(y)) >> 16, 0, sh - 1);
      const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(sy));
      const QRgb* im = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
      if (sy != rowOf) {
        rowOf = sy;
        model = nullptr;
        m_runs.clear();
        if (ordered) StretchRow(mask, image, sy, col[0], first);
        else m_runs.push_back(MaskedRun{MaskedRun::Both, 0, n});
      }
      QRgb* to = Row(y) + part.left();
      for (const MaskedRun& run : m_runs) {
        if (run.kind == MaskedRun::Picture) {
          if (model) std::copy(model + run.from, model + run.to, to + run.from);
          else for (int i = run.from; i < run.to; ++i) to[i] = im[col[i]];
        } else if (run.kind == MaskedRun::Both) {
          for (int i = run.from; i < run.to; ++i) to[i] = (to[i] | m[col[i]]) & im[col[i]];
        }
      }
      model = to;
    }
  }
  return true;
}

namespace {

// What a masked stretch does where a source pixel lands, by the pair's pixels.
enum class MaskedKind { Keep, Picture, Both };

struct SourceRun {
  MaskedKind kind;
  int from, to;  // source columns
};

// The runs of each source row of a mask and picture pair, kept by the pair's cache keys
// (which change when either is written). What is kept stays within kKeptBytes: a pair that
// would pass it empties the store first, one larger than it is not kept. GUI thread only,
// as every drawing is.
const std::vector<std::vector<SourceRun>>& SourceRunsOf(const QImage& mask, const QImage& image) {
  constexpr std::size_t kKeptBytes = 4u << 20;
  static std::map<std::pair<qint64, qint64>, std::vector<std::vector<SourceRun>>> kept;
  static std::size_t keptBytes = 0;
  const auto key = std::make_pair(mask.cacheKey(), image.cacheKey());
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  constexpr QRgb kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;
  std::vector<std::vector<SourceRun>> rows(mask.height());
  for (int y = 0; y < mask.height(); ++y) {
    const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.width(); ++x) {
      // A white mask whitens the pixel and the picture then replaces it; a black mask under
      // a white picture leaves it as it is (its alpha is already opaque).
      const MaskedKind kind = m[x] == kWhite                      ? MaskedKind::Picture
                              : m[x] == kBlack && p[x] == kWhite ? MaskedKind::Keep
                                                                 : MaskedKind::Both;
      if (!rows[y].empty() && rows[y].back().kind == kind) ++rows[y].back().to;
      else rows[y].push_back(SourceRun{kind, x, x + 1});
    }
  }
  std::size_t bytes = sizeof(rows) + 64;  // the map's node, roughly
  for (const auto& row : rows) bytes += sizeof(row) + row.capacity() * sizeof(SourceRun);
  if (bytes > kKeptBytes) {  // never kept: it serves this stretch only
    static std::vector<std::vector<SourceRun>> lone;
    lone = std::move(rows);
    return lone;
  }
  if (keptBytes + bytes > kKeptBytes) {
    kept.clear();
    keptBytes = 0;
  }
  keptBytes += bytes;
  return kept.emplace(key, std::move(rows)).first->second;
}

}  // namespace

void RasterFill::StretchRow(const QImage& mask, const QImage& image, int sy, int from, const std::vector<int>& first) {
  const int last = from + static_cast<int>(first.size()) - 2;  // the last sampled source column
  for (const SourceRun& run : SourceRunsOf(mask, image)[sy]) {
    const int a = std::max(run.from, from), b = std::min(run.to, last + 1);
    if (a >= b) continue;
    const int begin = first[a - from], end = first[b - from];
    if (begin >= end) continue;
    const auto kind = static_cast<MaskedRun::Kind>(run.kind);
    if (!m_runs.empty() && m_runs.back().kind == kind) m_runs.back().to = end;
    else m_runs.push_back(MaskedRun{kind, begin, end});
  }
}
