// TRV_WalkAppear: eye frame, depth frames and vanishing shift, the far-to-near drawing of
// faces, floors, side walls and sprites, and ScaleRectToWidth.
#include "TRVLib/screen/TRV_WalkAppear.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/afx/CArchive.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

// Paints a first-person view of a grid maze, working from the farthest cells toward the viewer so
// that closer things cover what lies behind them. DrawTo sets up the clip, pen and brushes and
// runs a short-lived painter, whose constructor derives the eye rectangle, shrink factor and shift
// from which the depth frames are computed. Each depth hands its near frame on as the next depth's
// far frame, which makes floors and walls meet. Drawing goes through a canvas interface,
// implemented here by forwarding to a device context.
IMPLEMENT_SERIAL(TRV_WalkAppear, TRV_AppearObject, 1)

namespace {

constexpr int kDoorInset = 1500;  // per 10000 of a face's extent

// Truncation toward zero; values beyond the 32-bit range stick at its ends.
LONG Trunc(double v) {
  // NaN would fail both range comparisons and reach the cast, and casting NaN or an out-of-range
  // double to an integer is undefined, so both are caught first.
  if (std::isnan(v)) return 0;
  if (v <= INT_MIN) return INT_MIN;
  if (v >= INT_MAX) return INT_MAX;
  return static_cast<LONG>(v);
}

// 32-bit sums and products wrap as the shapes' coordinates always did, never trap.
LONG Add(LONG a, LONG b) {
  return static_cast<LONG>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
LONG Sub(LONG a, LONG b) {
  return static_cast<LONG>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
LONG Mul(LONG a, LONG b) {
  return static_cast<LONG>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
LONG Per10000(int64_t value, int64_t part) {
  return static_cast<LONG>(value * part / 10000);
}

void Offset(RECT& r, LONG dx, LONG dy) {
  r.left = Add(r.left, dx);
  r.right = Add(r.right, dx);
  r.top = Add(r.top, dy);
  r.bottom = Add(r.bottom, dy);
}

bool IsClosed(int kind) { return kind != ThresholdNothing; }
bool IsDrawn(int kind) { return kind == ThresholdWall || kind == ThresholdDoor; }

// 15% in from the left, right and top; down to the bottom edge.
RECT DoorInset(const RECT& r) {
  return RECT{Add(r.left, Per10000(int64_t{r.right} - r.left, kDoorInset)),
              Add(r.top, Per10000(int64_t{r.bottom} - r.top, kDoorInset)),
              Add(r.right, Per10000(int64_t{r.left} - r.right, kDoorInset)), r.bottom};
}

// One Draw: the frames of the view and the drawing of one depth at a time.
class WalkPainter {
 public:
  WalkPainter(const TRV_WalkAppear& view, TRV_WalkCanvas& canvas);
  void DrawDepths();

 private:
  RECT Frame(int j) const;
  // The far edge of depth f's cell, where its front face stands.
  RECT Far(int f) const {
    // The deepest frame shares the exponent of the next nearer one: with a depth of 3, the far
    // edges of depths 3, 2, 1 and 0 use 4, 4, 3 and 2, and the eye frame uses 1.
    return Shifted(Frame(f), f == m_view.m_depth ? f + 1 : f + 2);
  }
  RECT Shifted(RECT r, int e) const;
  void DrawFace(const RECT& face, int kind);
  void DrawSideCell(const TRV_GridPos& centre, int side, int n, const RECT& far, const RECT& near,
                    int f);
  bool SideSpriteVisible(const TRV_GridPos& cell, TRV_Heading out) const;
  void DrawSprite(TRV_Lay* lay, RECT r, int width);
  int Kind(const TRV_GridPos& cell, TRV_Heading side) const {
    return m_field.GetThresholdKind(cell.m_x, cell.m_y, side);
  }
  TRV_Lay* LayOf(const TRV_GridPos& cell) const {
    return m_field.GetBlock(cell.m_x, cell.m_y)->m_lay;
  }
  // The copied cell faces the direction only while it advances and then gets its own heading back,
  // because DrawSideCell reads the viewing direction from the centre cell.
  static TRV_GridPos Step(TRV_GridPos cell, TRV_Heading direction, int n) {
    const TRV_Heading heading = cell.m_heading;
    cell.m_heading = direction;
    cell.Advance(n);
    cell.m_heading = heading;
    return cell;
  }

  const TRV_WalkAppear& m_view;
  const TRV_FieldFloor& m_field;
  TRV_WalkCanvas& m_canvas;
  LONG m_width, m_height, m_cx, m_cy;
  RECT m_eye, m_wideEye;
  double m_shrink;
  int64_t m_qx, m_qy;
};

WalkPainter::WalkPainter(const TRV_WalkAppear& view, TRV_WalkCanvas& canvas)
    : m_view(view), m_field(*view.m_field), m_canvas(canvas) {
  const RECT& r = view.m_rect;
  m_width = Sub(r.right, r.left);
  m_height = Sub(r.bottom, r.top);
  // The four eye widths are parts per 10000 of half the shorter side: in a 400 by 300 view s is
  // 150, so a left width of 10000 puts the eye's left edge 150 from the centre.
  const LONG s = std::min(m_width, m_height) / 2;
  m_cx = Add(r.left, m_width / 2);
  m_cy = Add(r.top, m_height / 2);
  m_eye = RECT{Sub(m_cx, Per10000(view.m_leftWidth, s)), Sub(m_cy, Per10000(view.m_topWidth, s)),
               Add(m_cx, Per10000(view.m_rightWidth, s)), Add(m_cy, Per10000(view.m_bottomWidth, s))};
  m_wideEye = m_eye;
  // An eye narrower than the view is widened in proportion, so that the nearest frame spans the
  // view: 300 by 300 in a view 400 wide becomes 400 by 400.
  if (int64_t{m_eye.right} - m_eye.left < m_width) ScaleRectToWidth(&m_wideEye, m_width);
  m_shrink = view.m_shrink * 0.0001;
  // Integer division keeps whole multiples of 10000, so a smaller offset becomes 0 and shifts
  // nothing; widening first lets even the lowest int have a magnitude.
  m_qx = std::llabs(int64_t{view.m_offsetX}) / 10000;
  m_qy = std::llabs(int64_t{view.m_offsetY}) / 10000;
}

RECT WalkPainter::Frame(int j) const {
  // Each depth multiplies the eye's size by the shrink factor once more. With a factor of 0.5 and
  // an eye 400 wide, frame 0 is 200 wide and frame 1 is 100, both centred on the view even when
  // the eye is lopsided.
  const double p = std::pow(m_shrink, j + 1.0);
  const LONG w = Trunc(p * (double(m_eye.right) - m_eye.left));
  const LONG h = Trunc(p * (double(m_eye.bottom) - m_eye.top));
  return RECT{Sub(m_cx, w / 2), Sub(m_cy, h / 2), Add(m_cx, w / 2), Add(m_cy, h / 2)};
}

RECT WalkPainter::Shifted(RECT r, int e) const {
  LONG sx = Trunc(std::pow(double(m_qx), e) * (m_width / 2));
  LONG sy = Trunc(std::pow(double(m_qy), e) * (m_height / 2));
  // The power was taken of a magnitude, because an even exponent would lose the sign; it is put
  // back here.
  if (m_view.m_offsetX < 0) sx = Mul(sx, -1);
  if (m_view.m_offsetY < 0) sy = Mul(sy, -1);
  Offset(r, sx, sy);
  return r;
}

void WalkPainter::DrawFace(const RECT& face, int kind) {
  if (!IsDrawn(kind)) return;
  m_canvas.Rectangle(&face);
  if (kind == ThresholdDoor) {
    const RECT door = DoorInset(face);
    m_canvas.Rectangle(&door);
  }
}

void WalkPainter::DrawSprite(TRV_Lay* lay, RECT r, int width) {
  ScaleRectToWidth(&r, width);
  if (!lay || r.right <= r.left || r.bottom <= r.top) return;
  lay->DrawCell(m_canvas.GetDC(), CRect(r), 1);
}

void WalkPainter::DrawDepths() {
  const TRV_GridPos& viewer = m_view.m_pos;
  const TRV_Heading heading = viewer.m_heading;
  RECT far = Far(m_view.m_depth);
  for (int f = m_view.m_depth; f >= 0; --f) {
    const TRV_GridPos centre = Step(viewer, heading, f);
    DrawFace(far, Kind(centre, heading));
    const RECT near = f > 0 ? Far(f - 1) : Shifted(m_wideEye, 1);
    TRV_Lay* lay = LayOf(centre);
    if (lay) {
      const POINT floor[4] = {{far.left, far.bottom}, {far.right, far.bottom},
                              {near.right, near.bottom}, {near.left, near.bottom}};
      lay->DrawTint(m_canvas.GetDC(), floor);
    }
    // Outer cells go first, so that the cells next to the centre column are painted over them.
    for (int n = m_view.m_sideCells; n >= 1; --n) DrawSideCell(centre, -1, n, far, near, f);
    for (int n = m_view.m_sideCells; n >= 1; --n) DrawSideCell(centre, 1, n, far, near, f);
    // The viewer's own cell shows no sprite, and a closed edge on the viewer's side hides the one
    // behind it. The sprite's width is the mean of both frames: 100 far and 200 near give 150.
    if (f > 0 && !IsClosed(Kind(centre, HeadingBack(heading)))) {
      const LONG fw = Sub(far.right, far.left), nw = Sub(near.right, near.left);
      DrawSprite(lay, far, Add(fw, nw) / 2);
    }
    far = near;
  }
}

// side is -1 for the cells to the left of the centre column, 1 for those to the right.
void WalkPainter::DrawSideCell(const TRV_GridPos& centre, int side, int n, const RECT& far,
                               const RECT& near, int f) {
  const TRV_Heading heading = centre.m_heading;
  const TRV_Heading out = side < 0 ? HeadingLeft(heading) : HeadingRight(heading);
  const TRV_Heading in = HeadingBack(out);
  const TRV_GridPos cell = Step(centre, out, n);
  const LONG fw = Sub(far.right, far.left), nw = Sub(near.right, near.left);
  // Each step sideways is one frame width at its own distance: for the second cell to the left, a
  // far width of 100 and a near width of 200 give shifts of -200 and -400.
  const LONG faceShift = Mul(Mul(side, n), fw), nearShift = Mul(Mul(side, n), nw);

  RECT face = far;
  Offset(face, faceShift, 0);
  DrawFace(face, Kind(cell, heading));

  TRV_Lay* lay = LayOf(cell);
  if (lay) {
    const POINT floor[4] = {{face.left, far.bottom},
                            {face.right, far.bottom},
                            {Add(near.right, nearShift), near.bottom},
                            {Add(near.left, nearShift), near.bottom}};
    lay->DrawTint(m_canvas.GetDC(), floor);
  }
  if (f > 0 && SideSpriteVisible(cell, out)) DrawSprite(lay, face, Add(fw, nw) / 2);

  // The wall on the side toward the centre comes last, so that it covers the sprite and floor
  // behind it.
  const int wall = Kind(cell, in);
  if (!IsDrawn(wall)) return;
  const LONG edge = side < 0 ? face.right : face.left;
  const LONG nearEdge = Add(side < 0 ? near.right : near.left, nearShift);
  const POINT p[4] = {{edge, far.top}, {edge, far.bottom}, {nearEdge, near.bottom},
                      {nearEdge, near.top}};
  m_canvas.Polygon(p, 4);
  if (wall != ThresholdDoor) return;
  // Each term is truncated on its own: 15% of the wall's run free at both ends, the top
  // hanging 15% below each end's top, the bottom corners on the floor line.
  const int64_t run = int64_t{p[3].x} - p[0].x;
  // For a far edge at x 100 from y 100 to 200 and a near edge at x 0 from y 50 to 250, run is -100
  // and the corners are (85, 115), (85, 207), (15, 243) and (15, 80).
  const POINT door[4] = {
      {Add(p[0].x, Per10000(run, kDoorInset)),
       Add(p[0].y, Per10000(int64_t{p[1].y} - p[0].y, kDoorInset))},
      {Add(p[1].x, Per10000(run, kDoorInset)),
       Add(p[1].y, Per10000(int64_t{p[2].y} - p[1].y, kDoorInset))},
      {Add(p[2].x, Per10000(-run, kDoorInset)),
       Add(p[2].y, Per10000(int64_t{p[1].y} - p[2].y, kDoorInset))},
      {Add(p[3].x, Per10000(-run, kDoorInset)),
       Add(p[3].y, Per10000(int64_t{p[2].y} - p[3].y, kDoorInset))}};
  m_canvas.Polygon(door, 4);
}

// A side cell's sprite is hidden where closed edges near the viewer or the cell would cover
// it; out is the direction from the centre column toward the cell.
bool WalkPainter::SideSpriteVisible(const TRV_GridPos& cell, TRV_Heading out) const {
  const TRV_GridPos& viewer = m_view.m_pos;
  const TRV_Heading heading = viewer.m_heading;
  const TRV_Heading back = HeadingBack(heading), in = HeadingBack(out);
  // The viewer faces a closed edge, and either the way sideways or the front of the neighbouring
  // cell is closed too.
  if (IsClosed(Kind(viewer, heading)) &&
      (IsClosed(Kind(viewer, out)) || IsClosed(Kind(Step(viewer, out, 1), heading))))
    return false;
  // The cell is shut off toward the centre, and also by its own edge toward the viewer or by the
  // inner edge of the cell one step nearer.
  if (IsClosed(Kind(cell, in)) &&
      (IsClosed(Kind(cell, back)) || IsClosed(Kind(Step(cell, back, 1), in))))
    return false;
  if (IsClosed(Kind(cell, back)) && IsClosed(Kind(Step(cell, in, 1), back))) return false;
  return true;
}

// Forwards every call to a device context.
class DCCanvas : public TRV_WalkCanvas {
 public:
  explicit DCCanvas(CDC* dc) : m_dc(dc) {}
  CDC* GetDC() override { return m_dc; }
  int IntersectClipRect(LPCRECT rect) override { return m_dc->IntersectClipRect(rect); }
  int SelectClipRgn(CRgn* region) override { return m_dc->SelectClipRgn(region); }
  CPen* SelectObject(CPen* pen) override { return m_dc->SelectObject(pen); }
  CBrush* SelectObject(CBrush* brush) override { return m_dc->SelectObject(brush); }
  void FillRect(LPCRECT rect, CBrush* brush) override { m_dc->FillRect(rect, brush); }
  BOOL Rectangle(LPCRECT rect) override { return m_dc->Rectangle(rect); }
  BOOL Polygon(const POINT* points, int count) override { return m_dc->Polygon(points, count); }

 private:
  CDC* m_dc;
};

}  // namespace

TRV_WalkAppear::TRV_WalkAppear() = default;

void TRV_WalkAppear::Draw(CDC* dc, int) {
  DCCanvas canvas(dc);
  DrawTo(canvas);
}

void TRV_WalkAppear::DrawTo(TRV_WalkCanvas& canvas) {
  canvas.IntersectClipRect(&m_rect);
  CBrush backBrush(m_backColour);
  CBrush wallBrush(m_wallColour);
  CPen pen(PS_SOLID, 1, m_backColour);
  CPen* oldPen = canvas.SelectObject(&pen);
  CBrush* oldBrush = canvas.SelectObject(&wallBrush);
  // A view without a floor to look at shows only the background.
  canvas.FillRect(&m_rect, &backBrush);
  if (m_field && m_field->HasCells()) WalkPainter(*this, canvas).DrawDepths();
  if (oldBrush) canvas.SelectObject(oldBrush);
  if (oldPen) canvas.SelectObject(oldPen);
  // A null region removes clipping altogether, including a clip set before this call.
  canvas.SelectClipRgn(nullptr);
  pen.DeleteObject();
  backBrush.DeleteObject();
  wallBrush.DeleteObject();
}

void ScaleRectToWidth(LPRECT rect, int width) {
  const int64_t cx = (int64_t{rect->left} + rect->right) / 2;
  const int64_t cy = (int64_t{rect->top} + rect->bottom) / 2;
  const int64_t oldWidth = int64_t{rect->right} - rect->left;
  if (oldWidth == 0) {
    *rect = RECT{static_cast<LONG>(cx), static_cast<LONG>(cy), static_cast<LONG>(cx),
                 static_cast<LONG>(cy)};
    return;
  }
  // Halving drops an odd unit: a 100 by 50 rectangle scaled to 41 gets a half of 20 and a height
  // of 20, and so ends 40 by 20 about the same centre.
  const int half = width / 2;
  const LONG h = Trunc(2.0 * half * (double(rect->bottom) - rect->top) / double(oldWidth));
  rect->left = static_cast<LONG>(cx - half);
  rect->right = static_cast<LONG>(cx + half);
  rect->top = static_cast<LONG>(cy - h / 2);
  rect->bottom = static_cast<LONG>(cy + h / 2);
}
