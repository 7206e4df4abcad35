// DrawText's line layout: '&' prefixes, line breaks, word breaking (Japanese text breaks
// between characters), alignment and end ellipses.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/WinTypes.h"

class CDC;

class TextLayout {
 public:
  struct Line {
    QString text;
    std::vector<int> underlined;  // indices into text
  };

  // Lays text out for a box maxWidth pixels wide (ignored unless DT_WORDBREAK or
  // DT_END_ELLIPSIS asks for it). With font (the one metrics measure), widths are taken
  // from the memo of TextInk.
  static std::vector<Line> Layout(const QString& text, const QFontMetrics& metrics,
                                  int maxWidth, UINT format, const QFont* font = nullptr);

  static int Draw(CDC& dc, COLORREF textColour, COLORREF bkColour, int bkMode,
                  const char* text, int count, LPRECT rect, UINT format);

  // A text laid out in a font for a box, with each line's width and the font's line height
  // and ascent; kept by font, text, width and format within LaidBudgetBytes, so that a text
  // drawn paint after paint is measured once. GUI thread only.
  struct Laid {
    std::vector<Line> lines;
    std::vector<int> widths;
    int lineHeight = 0, ascent = 0;
  };
  static std::shared_ptr<const Laid> LaidOut(const QFont& font, const QString& text, int boxWidth, UINT format);
  static std::size_t LaidBudgetBytes();
  static std::size_t HeldLaidBytes();

 private:
  static QString StripPrefixes(const QString& text, std::vector<int>& underlined);
  static void WrapParagraph(const QString& text, int start, const QFontMetrics& metrics,
                            const QFont* font, int maxWidth,
                            std::vector<std::pair<int, int>>& spans);
  static int Width(const QFontMetrics& metrics, const QFont* font, const QString& text);
};
