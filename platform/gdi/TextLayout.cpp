// DrawText's layout and drawing.
#include "platform/gdi/TextLayout.h"

#include <QPainter>
#include <algorithm>
#include <optional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/KeptStore.h"
#include "platform/gdi/TextInk.h"

namespace {

// What the store of laid-out texts may hold (keys, lines and bookkeeping); past it the store
// is emptied and refilled.
constexpr std::size_t kLaidBudgetBytes = 1u << 20;

// From U+2E80 up lie the CJK radicals, kana, ideographs, Hangul syllables and fullwidth forms,
// which wrapping may part one by one instead of word by word.
bool IsWide(QChar c) { return c.unicode() >= 0x2E80; }

// Characters that never start a wrapped line: closing marks and small kana lengtheners.
bool NoBreakBefore(QChar c) {
  static const QString marks = QStringLiteral("、。，．・：；？！゛゜ー々）」』】〕〉》”’…‥,.!?)]}");
  return marks.contains(c);
}

bool IsSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The left edge of a line of the given width. DT_CENTER is tested first and so wins over DT_RIGHT.
// A box from 10 to 110 centres a 41-pixel line at 10 + 59 / 2 = 39; a line wider than the box
// starts left of it when centred or right-aligned.
int LineLeft(const RECT& box, int boxWidth, int width, UINT format) {
  if (format & DT_CENTER) return box.left + (boxWidth - width) / 2;
  if (format & DT_RIGHT) return box.right - width;
  return box.left;
}

}  // namespace

// Takes out the & marks and appends to underlined the index, in the returned text, of each marked
// character. "&File && E&xit" gives "File & Exit" with 0 and 8: a doubled & leaves one plain &,
// and a lone & at the very end is dropped.
QString TextLayout::StripPrefixes(const QString& text, std::vector<int>& underlined) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 >= text.size()) break;
      ++i;
      if (text[i] != QLatin1Char('&')) underlined.push_back(static_cast<int>(out.size()));
    }
    out += text[i];
  }
  return out;
}

// With a font the width comes from the memo that TextInk keeps, so metrics must be that font's
// own; with null it is measured afresh each time.
int TextLayout::Width(const QFontMetrics& metrics, const QFont* font, const QString& text) {
  return font ? TextInk::Advance(*font, metrics, text) : metrics.horizontalAdvance(text);
}

// Greedy wrapping of text from start to its end, appended as (first index, length) pairs into
// text. With 10 pixels a character and maxWidth 50, "ab cde fg" gives (0, 2), (3, 3) and (7, 2):
// "ab cde" would take 60. Spaces at a break belong to neither line.
void TextLayout::WrapParagraph(const QString& text, int start, const QFontMetrics& metrics,
                               const QFont* font, int maxWidth,
                               std::vector<std::pair<int, int>>& spans) {
  const int end = static_cast<int>(text.size());
  int lineStart = start;
  while (lineStart < end) {
    int fit = lineStart;  // end of the longest breakable prefix that fits
    int pos = lineStart;
    while (pos < end) {
      // The next unit: an ASCII word with its trailing spaces, or one wide character,
      // each taking along the closing marks that may not begin a line.
      int next = pos;
      if (IsWide(text[next])) {
        ++next;
      } else {
        while (next < end && !IsSpace(text[next]) && !IsWide(text[next])) ++next;
      }
      while (next < end && NoBreakBefore(text[next])) ++next;
      while (next < end && IsSpace(text[next])) ++next;
      if (next == pos) ++next;
      int visibleEnd = next;
      while (visibleEnd > lineStart && IsSpace(text[visibleEnd - 1])) --visibleEnd;
      // The line is measured as a whole up to this unit, not summed from its units, and without
      // its trailing spaces, which therefore never force a break.
      const int width = Width(metrics, font, text.mid(lineStart, visibleEnd - lineStart));
      // Breaks before this unit only if the line already holds one. The first unit is thus taken
      // whatever its width, which moves fit past lineStart and keeps the outer loop from standing
      // still.
      if (width > maxWidth && fit > lineStart) break;
      fit = next;
      pos = next;
      if (width > maxWidth) break;  // a unit alone wider than the box keeps its own line
    }
    int visibleEnd = fit;
    while (visibleEnd > lineStart && IsSpace(text[visibleEnd - 1])) --visibleEnd;
    spans.emplace_back(lineStart, visibleEnd - lineStart);
    lineStart = fit;
  }
}

// Splits the text into paragraphs and lines as spans over the prefix-free text, then builds each
// line's own string with its underline positions. At least one line comes back, even for an empty
// source.
std::vector<TextLayout::Line> TextLayout::Layout(const QString& source,
                                                 const QFontMetrics& metrics, int maxWidth,
                                                 UINT format, const QFont* font) {
  std::vector<int> underlined;
  QString text = (format & DT_NOPREFIX) ? source : StripPrefixes(source, underlined);

  std::vector<std::pair<int, int>> spans;
  if (format & DT_SINGLELINE) {
    spans.emplace_back(0, static_cast<int>(text.size()));
  } else {
    int start = 0;
    const int n = static_cast<int>(text.size());
    // The test is <= so that a text ending in a newline still gets its last, empty line: "a\n"
    // yields the spans (0, 1) and (2, 0).
    while (start <= n) {
      int stop = static_cast<int>(text.indexOf(QLatin1Char('\n'), start));
      if (stop < 0) stop = n;
      int contentEnd = stop;
      if (contentEnd > start && text[contentEnd - 1] == QLatin1Char('\r')) --contentEnd;
      // An empty paragraph must take the other branch, since WrapParagraph adds no span for it and
      // the blank line would vanish.
      if ((format & DT_WORDBREAK) && contentEnd > start) {
        // Cutting only at the right keeps the indices valid for the whole text, which the
        // underline positions also refer to.
        WrapParagraph(text.left(contentEnd), start, metrics, font, maxWidth, spans);
      } else {
        spans.emplace_back(start, contentEnd - start);
      }
      if (stop == n) break;
      start = stop + 1;
    }
  }

  std::vector<Line> lines;
  for (const auto& [from, length] : spans) {
    Line line;
    for (int i = from; i < from + length; ++i) {
      const QChar c = text[i];
      // Line breaks survive to this point mainly under DT_SINGLELINE, where they are dropped
      // without a space: "a\nb" becomes "ab". Skipping them before the lookup also drops an
      // underline set on one.
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) continue;
      if (std::find(underlined.begin(), underlined.end(), i) != underlined.end())
        line.underlined.push_back(static_cast<int>(line.text.size()));
      line.text += c;
    }
    // Applies to each line after wrapping. Characters go from the end until the rest fits with the
    // dots; in a very narrow box the bare dots remain, even if they are too wide themselves.
    if ((format & DT_END_ELLIPSIS) && Width(metrics, font, line.text) > maxWidth) {
      const QString dots = QStringLiteral("...");
      QString cut = line.text;
      while (!cut.isEmpty() && Width(metrics, font, cut + dots) > maxWidth) cut.chop(1);
      line.text = cut + dots;
      const int keep = static_cast<int>(cut.size());
      // Underlines at or past the cut would otherwise fall under the dots or beyond the text.
      std::erase_if(line.underlined, [keep](int i) { return i >= keep; });
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

KeptStore<std::shared_ptr<const TextLayout::Laid>>& LaidStore() {
  static KeptStore<std::shared_ptr<const TextLayout::Laid>> store;
  return store;
}

}  // namespace

std::size_t TextLayout::LaidBudgetBytes() { return kLaidBudgetBytes; }
std::size_t TextLayout::HeldLaidBytes() { return LaidStore().bytes; }

// The kept layout for this font, text, width and set of layout flags, made on first request. Being
// shared, it stays valid for its holder when the store is emptied.
std::shared_ptr<const TextLayout::Laid> TextLayout::LaidOut(const QFont& font, const QString& text, int boxWidth,
                                                            UINT format) {
  // The box's width matters only to breaking and ellipses.
  if (!(format & (DT_WORDBREAK | DT_END_ELLIPSIS))) boxWidth = 0;
  // The key names the four flags that Layout reads; a further flag read there must join this mask,
  // or texts would share a wrong layout. Alignment is left out because Draw applies it afterwards.
  const QString key = TextInk::KeyOf(font, text) + QChar(0) + QString::number(boxWidth) + QChar(',') +
                      QString::number(format & (DT_WORDBREAK | DT_END_ELLIPSIS | DT_SINGLELINE | DT_NOPREFIX));
  auto& kept = LaidStore();
  if (const auto it = kept.entries.constFind(key); it != kept.entries.constEnd()) return *it;
  const QFontMetrics metrics(font);
  auto laid = std::make_shared<Laid>();
  laid->lines = Layout(text, metrics, boxWidth, format, &font);
  // Runs parallel to lines: Draw takes the width of line i from widths[i].
  for (const Line& line : laid->lines) laid->widths.push_back(TextInk::Advance(font, metrics, line.text));
  laid->lineHeight = metrics.height();
  laid->ascent = metrics.ascent();
  std::size_t valueBytes = sizeof(std::shared_ptr<const Laid>) + sizeof(Laid) + laid->widths.capacity() * sizeof(int);
  for (const Line& line : laid->lines)
    valueBytes += sizeof(Line) + static_cast<std::size_t>(line.text.capacity()) * sizeof(QChar) +
                  line.underlined.capacity() * sizeof(int);
  const std::size_t bytes = KeptEntryBytes(key, valueBytes);
  if (bytes > kLaidBudgetBytes) return laid;  // never kept: it serves this drawing only
  // Room is made before the insertion, so that emptying the store cannot take the new entry with
  // it.
  kept.Reserve(bytes, kLaidBudgetBytes);
  kept.entries.insert(key, laid);
  return laid;
}

// Lays the text out, then either measures (DT_CALCRECT), writes kept ink spans directly, or draws
// through QPainter. Both drawing paths must place lines, backgrounds and underlines alike, because
// the same text can move from one to the other between paints.
int TextLayout::Draw(CDC& dc, COLORREF textColour, COLORREF bkColour, int bkMode,
                     const char* utf8, int count, LPRECT rect, UINT format) {
  // count is in bytes of UTF-8, not characters; a negative one means the string is NUL-terminated.
  const QString text = QString::fromUtf8(utf8, count < 0 ? -1 : count);
  const QFont& font = dc.CurrentFont().font;
  const int boxWidth = std::max(0, rect->right - rect->left);
  const int boxHeight = rect->bottom - rect->top;
  const std::shared_ptr<const Laid> laid = LaidOut(font, text, boxWidth, format);
  const std::vector<Line>& lines = laid->lines;
  const int lineHeight = laid->lineHeight;
  const int total = lineHeight * static_cast<int>(lines.size());

  // Only right and bottom change, and nothing is drawn. A wrapped text shrinks the box to its
  // widest line.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (int w : laid->widths) widest = std::max(widest, w);
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }

  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (boxHeight - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }

  const QRect clipBox(rect->left, rect->top, boxWidth, std::max(0, boxHeight));
  std::optional<RasterFill> raster = dc.TextRaster((format & DT_NOCLIP) ? nullptr : &clipBox);
  std::vector<std::shared_ptr<const TextInk::Line>> inks;
  if (raster) {
    // One unusable line sends the whole text to QPainter. The loop still goes on after the reset,
    // so that every line's request is counted by TextInk and all of them become ready together.
    for (const Line& line : lines) {
      inks.push_back(TextInk::Of(font, line.text));
      if (!inks.back()->usable) raster.reset();
    }
  }
  const int firstY = y;
  if (raster) {
    const RasterFill::Paint ink = RasterFill::Solid(textColour), back = RasterFill::Solid(bkColour);
    const QFontMetrics metrics(font);  // for the widths of underlined letters only
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      const int width = laid->widths[i];
      const int x = LineLeft(*rect, boxWidth, width, format);
      if (bkMode == OPAQUE && width > 0) raster->Rect(QRect(x, y, width, lineHeight), back);
      const int baseline = y + laid->ascent;
      // The spans are relative to the pen origin, hence the move to the baseline; they come after
      // the background, which would cover them.
      raster->SolidSpans(inks[i]->spans.data(), inks[i]->spans.size(), QPoint(x, baseline), ink.colour);
      for (int u : line.underlined) {
        const int ux = x + TextInk::Advance(font, metrics, line.text.left(u));
        const int uw = TextInk::Advance(font, metrics, line.text.mid(u, 1));
        raster->Rect(QRect(ux, baseline + 1, uw, 1), ink);
      }
      y += lineHeight;
    }
    return (format & DT_SINGLELINE) ? y - rect->top : total;
  }

  // Unclipped, the lines' boxes bound the glyphs, which overhang their advances by far less
  // than a line's height.
  QRect reach = clipBox;
  if (format & DT_NOCLIP) {
    reach = QRect();
    int lineTop = firstY;
    for (const int width : laid->widths) {
      // An empty line counts as one pixel wide, so that its rectangle is not empty.
      reach |= QRect(LineLeft(*rect, boxWidth, width, format), lineTop, std::max(width, 1), lineHeight);
      lineTop += lineHeight;
    }
    reach.adjust(-lineHeight, -lineHeight, lineHeight, lineHeight);
  }
  y = firstY;
  QPainter p;
  if (!dc.BeginPainter(p, &reach)) return total;
  // Intersecting narrows whatever clip the painter already has instead of replacing it.
  if (!(format & DT_NOCLIP)) p.setClipRect(clipBox, Qt::IntersectClip);
  p.setFont(font);
  const QColor ink = ToQColor(textColour);
  const QFontMetrics metrics(font);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const int width = laid->widths[i];
    const int x = LineLeft(*rect, boxWidth, width, format);
    if (bkMode == OPAQUE && width > 0) p.fillRect(QRect(x, y, width, lineHeight), ToQColor(bkColour));
    p.setPen(ink);
    p.drawText(QPoint(x, y + laid->ascent), line.text);
    for (int u : line.underlined) {
      const int ux = x + TextInk::Advance(font, metrics, line.text.left(u));
      const int uw = TextInk::Advance(font, metrics, line.text.mid(u, 1));
      p.fillRect(QRect(ux, y + laid->ascent + 1, uw, 1), ink);
    }
    y += lineHeight;
  }
  return (format & DT_SINGLELINE) ? y - rect->top : total;
}
