// A device context: GDI drawing state and GDI's pixel rules over a QPainter on an RGB32 image.
//
// State kept as GDI keeps it: black text on a white opaque background, a black one-pixel
// pen, a white brush, the current position and the clip region, all lasting until changed,
// with SaveDC/RestoreDC. Rectangles exclude their right and bottom edges, LineTo excludes
// its end pixel. GUI thread only.
#pragma once

#include <QImage>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CPoint.h"
#include "platform/gdi/CRect.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdi/RasterFill.h"

class QPainter;
class QPainterPath;
class CDC;
typedef CDC* HDC;
struct EnhMetaFileData;
typedef EnhMetaFileData* HENHMETAFILE;

class CDC {
 public:
  CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  // A memory DC holding a 1 x 1 bitmap until another is selected; dc is only a model.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  HDC GetSafeHdc() { return Surface() ? this : nullptr; }

  // Draws on pixels owned elsewhere (a window's surface); bitmaps cannot be selected then.
  void AttachSurface(std::shared_ptr<BitmapData> surface);
  QImage* Surface();
  const QImage* Surface() const;

  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  // NULL when the bitmap has no image or this DC draws on a window.
  CBitmap* SelectObject(CBitmap* bitmap);

  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_state.text; }
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const { return m_state.bk; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_state.bkMode; }

  // SaveDC answers the new depth (1 for the first save); RestoreDC takes a depth or, when
  // negative, a count back from the latest save.
  int SaveDC();
  BOOL RestoreDC(int saved);

  // No region (null) removes all clipping.
  int SelectClipRgn(CRgn* region);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(LPCRECT rect) {
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
  }
  int GetClipBox(LPRECT rect) const;

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return CPoint(m_state.pos); }

  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  // Filled with the alternate rule and outlined with the pen, the last point joined to the first.
  BOOL Polygon(const POINT* points, int count);

  void FillRect(LPCRECT rect, CBrush* brush);
  // Leaves the background colour set to colour, as MFC's own FillSolidRect does.
  void FillSolidRect(LPCRECT rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);

  // text is UTF-8; count is in bytes, -1 for up to the terminator. Answers the height drawn.
  int DrawText(const char* text, int count, LPRECT rect, UINT format);
  int DrawText(const char* text, LPRECT rect, UINT format) {
    return DrawText(text, -1, rect, format);
  }

  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
  // Nearest-neighbour scaling; SRCCOPY, SRCPAINT (OR) and SRCAND (AND).
  BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, DWORD rop);

  // StretchBlt of mask's whole bitmap onto the rectangle with SRCPAINT and then of image's
  // with SRCAND, in one pass where the fast paths may draw: the destination stays where the
  // mask is black and takes the image where it is white. The bitmaps must have the same size.
  BOOL StretchMasked(int x, int y, int width, int height, CDC* memory, CBitmap* mask, CBitmap* image);

  // CLR_INVALID outside the surface or the clip region.
  COLORREF GetPixel(int x, int y) const;

  // Watches rect of the surface (one rectangle at a time, kept with the bitmap, so that
  // every device context drawing on it is seen): PixelsUnwritten(rect) answers TRUE until
  // anything may have written inside it, through any device context or otherwise. A null
  // or empty rect stops watching.
  void WatchPixels(LPCRECT rect);
  BOOL PixelsUnwritten(LPCRECT rect) const;

  BOOL PlayMetaFile(HENHMETAFILE metafile, LPCRECT bounds);

  // For the layer's own painters (text, metafiles): a painter on the surface with the clip
  // set. reach bounds what the painter will draw; null: it may draw anywhere.
  bool BeginPainter(QPainter& painter, const QRect* reach = nullptr);
  const FontData& CurrentFont() const;
  // For the layer's text: the direct writer, clipped also to box unless it is null; none
  // when the fast paths may not draw.
  std::optional<RasterFill> TextRaster(const QRect* box);

  // Off: every shape is drawn as a QPainter path, as before the direct pixel writes, and
  // the callers' caches of drawn pixels stand aside; for tests that compare the two, which
  // must give the same pixels.
  void SetFastPaths(bool on) { m_fastPaths = on; }
  bool FastPaths() const { return m_fastPaths; }

 private:
  struct State {
    std::shared_ptr<PenData> pen;
    std::shared_ptr<BrushData> brush;
    std::shared_ptr<FontData> font;
    std::shared_ptr<BitmapData> bitmap;
    COLORREF text = RGB(0, 0, 0);
    COLORREF bk = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT pos{0, 0};
    bool clipped = false;
    QRegion clip;
  };

  void ResetState();
  bool CanDraw() const;
  BitmapData* SurfaceData() const;
  // The direct writer for the surface and clip, when the fast paths may draw.
  std::optional<RasterFill> Raster();
  // A solid fill through raster, skipped when the same pixels already hold colour from the
  // last one and nothing has touched them since.
  void SolidFill(RasterFill& raster, const QRect& area, COLORREF colour);
  void FillShape(QPainter& p, const QPainterPath& path, const BrushData& brush);
  void FillArea(QPainter& p, const QRect& area, const BrushData& brush);
  void DrawThinLine(QPainter& p, QPoint from, QPoint to, COLORREF colour);
  int ClipKind() const;
  template <class W, class D>
  W* Wrapper(const std::shared_ptr<D>& data);
  template <class W, class D>
  W* SelectInto(std::shared_ptr<D>& slot, CGdiObject* object, const std::shared_ptr<D>& current);

  State m_state;
  std::vector<State> m_saved;
  std::shared_ptr<BitmapData> m_fixedSurface;
  bool m_valid = false;
  bool m_fastPaths = true;
  // The last solid fill: its pixels (in surface coordinates) and colour, valid while the
  // surface still has key.
  struct Filled {
    QRect area;
    QRgb colour = 0;
    qint64 key = -1;
  };
  Filled m_filled;
  std::deque<std::unique_ptr<CGdiObject>> m_wrappers;  // answers for objects with no owner
};
