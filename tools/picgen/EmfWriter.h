// Writes an enhanced metafile record by record: solid pens and brushes, filled
// polygon sets in device pixels, with the frame derived from the bounds.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class EmfWriter {
public:
    // size: the picture's bounds in device pixels; the reference device has
    // 10 pixels per millimetre, so the frame is size x 10 in 0.01 mm.
    explicit EmfWriter(QSize size);

    // Fills every ring of rings as one polygon set with the given colour, no outline.
    // Outer rings and holes are oriented oppositely, so either fill mode gives holes.
    void FillRings(const std::vector<QPolygonF>& rings, QColor colour);

    QByteArray Finish();
    bool Save(const QString& path);

private:
    void Record(uint32_t type, const QByteArray& body);
    uint32_t SelectBrush(QColor colour);
    static void Put32(QByteArray& out, uint32_t v);
    static void Put16(QByteArray& out, uint16_t v);
    void PutBounds(QByteArray& out, const QRectF& r) const;

    QSize m_size;
    QByteArray m_records;
    uint32_t m_recordCount = 0;
    uint32_t m_brushHandle = 0;
    bool m_finished = false;
    QByteArray m_file;
};
