// The pixels and widths of single text lines, kept from paint to paint: a line drawn again
// with the same font costs no shaping and no glyph rasterisation. GUI thread only.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/RasterFill.h"

class TextInk {
 public:
  // One run of ink pixels x0 <= x < x1 on row y, relative to the line's pen origin (its
  // left end on the baseline).
  using Span = RasterFill::RowSpan;
  struct Line {
    // False when the text's pixels are not all either ink or nothing (they would then
    // depend on what lies underneath); the caller draws it with QPainter then.
    bool usable = false;
    bool rendered = false;  // false: the text was not rendered apart (yet)
    std::vector<Span> spans;
  };

  // The ink QPainter leaves for text drawn at an integer origin without antialiasing, from
  // the third request for the same font and text on (the first two answer an unusable
  // line); shared, so that it outlives the store's own emptying.
  static std::shared_ptr<const Line> Of(const QFont& font, const QString& text);
  // metrics.horizontalAdvance(text), metrics being those of font.
  static int Advance(const QFont& font, const QFontMetrics& metrics, const QString& text);

  // The key of a text in a font, as the stores here take it.
  static QString KeyOf(const QFont& font, const QString& text);

  // The bytes the store of lines may hold (keys, spans and bookkeeping), and holds now.
  static std::size_t LineBudgetBytes();
  static std::size_t HeldLineBytes();

 private:
  static Line Render(const QFont& font, const QString& text);
};
