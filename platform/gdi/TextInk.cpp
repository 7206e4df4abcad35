// Text lines rendered once into ink spans, and memoised widths, keyed by font and text.
#include "platform/gdi/TextInk.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <cstddef>

#include "platform/gdi/KeptStore.h"

namespace {

// What each store may hold, counting its keys, its values (a line's spans included) and the
// hash's own node for each.
constexpr std::size_t kLineBudgetBytes = 4u << 20;
constexpr std::size_t kWidthBudgetBytes = 1u << 20;

template <class Value>
KeptStore<Value>& StoreOf() {
  static KeptStore<Value> store;
  return store;
}

}  // namespace

QString TextInk::KeyOf(const QFont& font, const QString& text) {
  // QFont::key spells out every attribute, and the same font comes back line after line.
  static QFont lastFont;
  static QString lastKey;
  if (lastKey.isEmpty() || !(font == lastFont)) {
    lastFont = font;
    lastKey = font.key();
  }
  return lastKey + QChar(0) + text;
}

std::size_t TextInk::LineBudgetBytes() { return kLineBudgetBytes; }
std::size_t TextInk::HeldLineBytes() { return StoreOf<std::shared_ptr<const Line>>().bytes; }

std::shared_ptr<const TextInk::Line> TextInk::Of(const QFont& font, const QString& text) {
  auto& lines = StoreOf<std::shared_ptr<const Line>>();
  const QString key = KeyOf(font, text);
  // A text seen for the first or the second time is only noted (and drawn by QPainter):
  // rendering it apart pays only for texts that come back, and a text drawn twice in one
  // paint (a shadow under it) does not make that paint, often the first, pay for it.
  static const auto seenOnce = std::make_shared<const Line>();
  static const auto seenTwice = std::make_shared<const Line>();
  const auto it = lines.entries.find(key);
  if (it == lines.entries.end()) {
    lines.Reserve(KeptEntryBytes(key, sizeof(std::shared_ptr<const Line>)), kLineBudgetBytes);
    lines.entries.insert(key, seenOnce);
    return seenOnce;
  }
  if (*it == seenOnce) return *it = seenTwice;
  if ((*it)->usable || (*it)->rendered) return *it;
  auto line = std::make_shared<const Line>(Render(font, text));
  // The note's bytes are counted already; the rendered line adds its own and its spans.
  const std::size_t added = sizeof(Line) + 2 * sizeof(void*) + line->spans.capacity() * sizeof(Span);
  if (KeptEntryBytes(key, sizeof(std::shared_ptr<const Line>) + added) > kLineBudgetBytes) return line;  // never kept
  if (lines.bytes + added > kLineBudgetBytes) {
    lines.Reserve(KeptEntryBytes(key, sizeof(std::shared_ptr<const Line>) + added), kLineBudgetBytes);
  } else {
    lines.bytes += added;
  }
  lines.entries.insert(key, line);
  return line;
}

int TextInk::Advance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
  auto& widths = StoreOf<int>();
  const QString key = KeyOf(font, text);
  if (const auto it = widths.entries.constFind(key); it != widths.entries.constEnd()) return *it;
  const int advance = metrics.horizontalAdvance(text);
  widths.Reserve(KeptEntryBytes(key, sizeof(int)), kWidthBudgetBytes);
  widths.entries.insert(key, advance);
  return advance;
}

TextInk::Line TextInk::Render(const QFont& font, const QString& text) {
  Line line;
  line.rendered = true;
  const QFontMetrics metrics(font);
  // Room well beyond the glyphs' own box on every side: ink that touches the edge might
  // have been cut, and such a line is not kept.
  const int margin = metrics.height() + 8;
  const QRect box = metrics.boundingRect(text).adjusted(-margin, -margin, margin, margin);
  QImage canvas(box.size(), QImage::Format_RGB32);
  if (canvas.isNull()) return line;
  canvas.fill(Qt::black);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QPoint(-box.left(), -box.top()), text);
  }
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    int x = 0;
    while (x < canvas.width()) {
      const QRgb c = row[x] & 0xFFFFFF;
      if (c == 0) {
        ++x;
        continue;
      }
      if (c != 0xFFFFFF) return line;
      const bool edge = y == 0 || y == canvas.height() - 1 || x == 0;
      int end = x;
      while (end < canvas.width() && (row[end] & 0xFFFFFF) == 0xFFFFFF) ++end;
      if (edge || end == canvas.width()) return line;
      line.spans.push_back(Span{y + box.top(), x + box.left(), end + box.left()});
      x = end;
    }
  }
  line.usable = true;
  return line;
}
