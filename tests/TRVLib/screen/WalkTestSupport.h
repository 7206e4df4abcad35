// Stand-ins for the corridor view's tests and benchmark: a canvas that records the drawing
// calls, a cell content that records or paints its tint and sprite, and floors from maps.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/CDC.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/screen/TRV_WalkAppear.h"

// One recorded call. Cell contents add "Tint" and "Cell" calls with their cell's position.
struct WalkCall {
  std::string op;
  RECT rect{0, 0, 0, 0};
  std::vector<POINT> points;
  COLORREF colour = 0;  // of the pen or brush selected or filled with
  bool null = false;    // SelectObject or SelectClipRgn with nothing
  int x = 0, y = 0;     // the content's cell
};

// Starts with a stock pen and brush of its own and answers each selection with the previous
// object, as a device context does.
class RecordingCanvas : public TRV_WalkCanvas {
 public:
  static constexpr COLORREF kStockPen = RGB(11, 12, 13);
  static constexpr COLORREF kStockBrush = RGB(21, 22, 23);

  CDC* GetDC() override { return nullptr; }
  int IntersectClipRect(LPCRECT rect) override {
    Add("IntersectClipRect").rect = *rect;
    return 0;
  }
  int SelectClipRgn(CRgn* region) override {
    Add("SelectClipRgn").null = region == nullptr;
    return 0;
  }
  CPen* SelectObject(CPen* pen) override {
    WalkCall& c = Add("SelectPen");
    c.null = pen == nullptr || pen->Pen() == nullptr;
    if (c.null) return nullptr;
    c.colour = pen->Pen()->colour;
    return std::exchange(m_pen, pen);
  }
  CBrush* SelectObject(CBrush* brush) override {
    WalkCall& c = Add("SelectBrush");
    c.null = brush == nullptr || brush->Brush() == nullptr;
    if (c.null) return nullptr;
    c.colour = brush->Brush()->colour;
    return std::exchange(m_brush, brush);
  }
  void FillRect(LPCRECT rect, CBrush* brush) override {
    WalkCall& c = Add("FillRect");
    c.rect = *rect;
    c.colour = brush->Brush()->colour;
  }
  BOOL Rectangle(LPCRECT rect) override {
    Add("Rectangle").rect = *rect;
    return TRUE;
  }
  BOOL Polygon(const POINT* points, int count) override {
    Add("Polygon").points.assign(points, points + count);
    return TRUE;
  }

  WalkCall& Add(const std::string& op) {
    m_calls.push_back(WalkCall{});
    m_calls.back().op = op;
    return m_calls.back();
  }
  std::vector<WalkCall> Calls(const std::string& op) const {
    std::vector<WalkCall> out;
    for (const WalkCall& c : m_calls)
      if (c.op == op) out.push_back(c);
    return out;
  }

  std::vector<WalkCall> m_calls;

 private:
  CPen m_stockPen{PS_SOLID, 1, kStockPen};
  CBrush m_stockBrush{kStockBrush};
  CPen* m_pen = &m_stockPen;
  CBrush* m_brush = &m_stockBrush;
};

constexpr COLORREF kWalkTint = RGB(40, 90, 160);
constexpr COLORREF kWalkSprite = RGB(220, 40, 40);

// A cell content that records its calls when it has a canvas, and paints when given a DC:
// the tint as a polygon outlined in the same colour, the sprite as a filled rectangle.
class WalkTestLay : public TRV_Lay {
 public:
  void DrawTint(CDC* dc, const POINT* corners) override {
    if (m_log) {
      WalkCall& c = m_log->Add("Tint");
      c.points.assign(corners, corners + 4);
      c.x = m_x, c.y = m_y;
    }
    if (!dc) return;
    CPen pen(PS_SOLID, 1, m_tint);
    CBrush brush(m_tint);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(corners, 4);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }
  void DrawCell(CDC* dc, const CRect& rect, int flag) override {
    if (m_log) {
      WalkCall& c = m_log->Add("Cell");
      c.rect = rect;
      c.x = m_x, c.y = m_y;
      c.colour = static_cast<COLORREF>(flag);
    }
    if (!dc || !m_sprite) return;
    CRect body = rect;
    body.DeflateRect(rect.Width() / 4, rect.Height() / 4);
    CBrush brush(m_spriteColour);
    dc->FillRect(&body, &brush);
  }

  RecordingCanvas* m_log = nullptr;
  int m_x = 0, m_y = 0;
  COLORREF m_tint = kWalkTint;
  bool m_sprite = false;
  COLORREF m_spriteColour = kWalkSprite;
};

// A floor drawn as text, two lines per row of cells and a closing line:
//   "+--+==+  +"   north edges, two characters per cell: "--" wall, "DD" door, "  " open
//   "|  D *   |"   per cell its west edge ('|' wall, 'D' door, ' ' open) and two characters
//                  of content, '*' marking a sprite
// The closing line and the last column repeat row 0's north and column 0's west edges, which
// the floor's wrap-around shares; they are not read. Every cell gets a WalkTestLay.
inline std::unique_ptr<TRV_FieldFloor> MakeWalkFloor(const std::vector<std::string>& map,
                                                     RecordingCanvas* log = nullptr) {
  const int height = static_cast<int>(map.size() - 1) / 2;
  const int width = static_cast<int>(map[0].size() - 1) / 3;
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(width, height, 0);
  auto edge = [](char c) -> TRV_Threshold* {
    if (c == '-' || c == '|') return new TRV_Wall;
    if (c == 'D') return new TRV_Door;
    if (c == ' ') return nullptr;
    throw std::invalid_argument(std::string("map edge '") + c + "'");
  };
  for (int y = 0; y < height; ++y) {
    const std::string& north = map[2 * y];
    const std::string& body = map[2 * y + 1];
    if (north.size() < 3u * width || body.size() < 3u * width)
      throw std::invalid_argument("map row too short: " + body);
    for (int x = 0; x < width; ++x) {
      TRV_Block* block = floor->GetBlock(x, y);
      block->m_north = edge(north[3 * x + 1]);
      block->m_west = edge(body[3 * x]);
      auto* lay = new WalkTestLay;
      lay->m_log = log;
      lay->m_x = x, lay->m_y = y;
      lay->m_sprite = body.substr(3 * x + 1, 2).find('*') != std::string::npos;
      block->m_lay = lay;
    }
  }
  return floor;
}
