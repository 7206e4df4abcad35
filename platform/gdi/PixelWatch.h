// Whether one rectangle of an image's pixels may have been written since it was marked.
#pragma once

#include <QRect>
#include <QtGlobal>

// Each writer that goes through the device contexts tells the watch the bounds it may have
// written, with the image's cache key from before it wrote and from after. Any other write
// changes the key without telling (every write takes the pixels through QImage::bits(),
// which gives a new key), so the next look at the watch sees a key it was never told of
// and counts the rectangle as written.
class PixelWatch {
 public:
  void Mark(const QRect& area, qint64 key) {
    m_area = area;
    m_key = key;
    m_intact = !area.isEmpty();
  }
  void Wrote(const QRect& bounds, qint64 keyBefore, qint64 keyAfter) {
    if (keyBefore != m_key || bounds.intersects(m_area)) m_intact = false;
    m_key = keyAfter;
  }
  void Forget() { m_intact = false; }
  bool Intact(const QRect& area, qint64 key) const { return m_intact && key == m_key && area == m_area; }

 private:
  QRect m_area;
  qint64 m_key = 0;
  bool m_intact = false;
};
