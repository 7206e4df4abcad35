// Text lines rendered once into ink spans, and memoised widths, keyed by font and text.
#include "platform/gdi/TextInk.h"

#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Past this many entries a store is emptied and refilled: screens show a few hundred lines
// at most, so only a resize or a long session of changing texts gets there.
constexpr qsizetype kMaxEntries = 4096;

QString Key(const QFont& font, const QString& text) { return font.key() + QChar(0) + text; }

template <class Value>
QHash<QString, Value>& Store() {
  static QHash<QString, Value> store;
  return store;
}

}  // namespace

std::shared_ptr<const TextInk::Line> TextInk::Of(const QFont& font, const QString& text) {
  auto& lines = Store<std::shared_ptr<const Line>>();
  const QString key = Key(font, text);
  // A text seen for the first time is only noted (and drawn by QPainter): rendering it
  // apart pays only for texts that come back.
  const auto it = lines.constFind(key);
  if (it == lines.constEnd()) {
    if (lines.size() >= kMaxEntries) lines.clear();
    static const auto unseen = std::make_shared<const Line>();
    lines.insert(key, unseen);
    return unseen;
  }
  if ((*it)->usable || (*it)->rendered) return *it;
  auto line = std::make_shared<const Line>(Render(font, text));
  lines.insert(key, line);
  return line;
}

int TextInk::Advance(const QFont& font, const QFontMetrics& metrics, const QString& text) {
  auto& widths = Store<int>();
  const QString key = Key(font, text);
  if (const auto it = widths.constFind(key); it != widths.constEnd()) return *it;
  if (widths.size() >= kMaxEntries) widths.clear();
  return *widths.insert(key, metrics.horizontalAdvance(text));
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
