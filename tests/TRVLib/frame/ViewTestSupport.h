// Stand-ins for the view tests: an object holding contents and a colour, an element that
// paints its drawing parameter's colour and records its show and hide calls, and a back
// buffer whose pixels the tests probe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTestSupport.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/screen/TRV_AppearObject.h"

// The colour that an object stands for when a row draws it.
struct Swatch {
  virtual ~Swatch() = default;
  COLORREF m_colour = 0;
};

// A named object of the protocol whose contents are other objects (not owned); Base is
// TRV_GenerateObject, or TRV_Creature for a creature with contents of its own.
template <class Base>
class ShelfOf : public Base, public Swatch {
 public:
  explicit ShelfOf(const char* name = "", COLORREF colour = 0) {
    this->SetName(name);
    m_colour = colour;
  }
  CObject* GetContent(int nIndex) override {
    return nIndex >= 0 && nIndex < GetContentCount() ? m_contents[static_cast<size_t>(nIndex)] : nullptr;
  }
  int GetContentCount() override { return static_cast<int>(m_contents.size()); }

  std::vector<CObject*> m_contents;
};
using Shelf = ShelfOf<TRV_GenerateObject>;
using CreatureShelf = ShelfOf<TRV_Creature>;

// One call that a SwatchAppear saw: "show", "hide" or "draw", with its argument.
struct SwatchCall {
  std::string op;
  const void* arg;
  bool operator==(const SwatchCall&) const = default;
};

// Fills its rectangle with the colour of the Shelf it is drawn for, or with m_colour when
// drawn for anything else; records its calls when given a log.
class SwatchAppear : public TRV_AppearObject {
 public:
  SwatchAppear(RECT rect, COLORREF colour, std::vector<SwatchCall>* log = nullptr)
      : m_colour(colour), m_log(log) {
    m_rect = rect;
  }
  void OnShow(CObject* owner) override { Record("show", owner); }
  void OnHide(CObject* owner) override { Record("hide", owner); }
  void Draw(CDC* dc, INT_PTR param) override {
    auto* object = reinterpret_cast<CObject*>(param);
    Record("draw", object);
    const auto* shelf = dynamic_cast<const Swatch*>(object);
    dc->FillSolidRect(&m_rect, shelf ? shelf->m_colour : m_colour);
  }
  void Record(const char* op, const void* arg) {
    if (m_log) m_log->push_back(SwatchCall{op, arg});
  }

  COLORREF m_colour;
  std::vector<SwatchCall>* m_log;
};

// A memory DC on a small bitmap, cleared to black.
class BackBuffer {
 public:
  BackBuffer(int width, int height) {
    EnsureGuiApp();
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.CreateCompatibleBitmap(&m_dc, width, height);
    m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, RGB(0, 0, 0));
    m_dc.SetBkMode(TRANSPARENT);
  }

  CDC* DC() { return &m_dc; }
  COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }
  // Pixels of colour c on the whole buffer.
  int Count(COLORREF c) {
    const QImage& image = Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += FromQRgb(image.pixel(x, y)) == c;
    return n;
  }
  const QImage& Image() { return *m_bitmap.Image(); }

 private:
  CDC m_dc;
  CBitmap m_bitmap;
};
