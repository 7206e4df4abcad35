// Enhanced-metafile records written by hand, little-endian, in MM_TEXT pixels.
#include "tools/picgen/EmfWriter.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

enum : uint32_t {
    EmrHeader = 1,
    EmrEof = 14,
    EmrSetPolyFillMode = 19,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrPolyPolygon16 = 91,
};

constexpr uint32_t PenHandle = 1;
// Handles are slots in the metafile's object table. Slot 0 is reserved, the pen takes 1 and the
// brushes share 2 and 3, which is why Finish reports four handles.
constexpr uint32_t FirstBrushHandle = 2;
constexpr uint32_t PsNull = 5;
constexpr uint32_t Winding = 2;
constexpr int PixelsPerMm = 10;

// Packs the colour with red in the lowest byte, so QColor(255, 128, 0) becomes 0x000080FF. Alpha
// is dropped.
uint32_t ColourRef(QColor c)
{
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// Rounds to the nearest pixel and pins the result to the 16-bit range; without the clamp 40000
// would wrap to a negative coordinate.
int16_t Coord(double v)
{
    return int16_t(std::clamp(std::lround(v), -32768L, 32767L));
}

// Shoelace formula over the ring, the last point pairing with the first. With y pointing down, a
// positive result means clockwise on screen: (0,0), (10,0), (10,10), (0,10) gives 100.
double SignedArea(const QPolygonF& p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

} // namespace

EmfWriter::EmfWriter(QSize size) : m_size(size)
{
    QByteArray mode;
    Put32(mode, Winding);
    Record(EmrSetPolyFillMode, mode);
    // One pen with no stroke stays selected throughout; the brushes alternate
    // between two handles so that a brush is never deleted while selected.
    QByteArray pen;
    Put32(pen, PenHandle);
    Put32(pen, PsNull);
    Put32(pen, 0);
    Put32(pen, 0);
    Put32(pen, 0);
    Record(EmrCreatePen, pen);
    QByteArray select;
    Put32(select, PenHandle);
    Record(EmrSelectObject, select);
}

void EmfWriter::Put32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

void EmfWriter::Put16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void EmfWriter::PutBounds(QByteArray& out, const QRectF& r) const
{
    Put32(out, uint32_t(int32_t(std::floor(r.left()))));
    Put32(out, uint32_t(int32_t(std::floor(r.top()))));
    Put32(out, uint32_t(int32_t(std::ceil(r.right()))));
    Put32(out, uint32_t(int32_t(std::ceil(r.bottom()))));
}

// Puts type and size ahead of the body; the size counts those 8 bytes too. Bodies must be a
// multiple of four bytes long, which FillRings keeps by writing each point as two 16-bit values.
void EmfWriter::Record(uint32_t type, const QByteArray& body)
{
    Put32(m_records, type);
    Put32(m_records, uint32_t(8 + body.size()));
    m_records.append(body);
    ++m_recordCount;
}

uint32_t EmfWriter::SelectBrush(QColor colour)
{
    const uint32_t handle = FirstBrushHandle + (m_brushHandle++ % 2);
    QByteArray del;
    Put32(del, handle);
    // The first two calls fill slots 2 and 3, so there is nothing to delete yet. The third returns
    // to slot 2 while 3 is still selected, and can free it before creating its new brush.
    if (m_brushHandle > 2)
        Record(EmrDeleteObject, del);
    QByteArray brush;
    Put32(brush, handle);
    Put32(brush, 0); // BS_SOLID
    Put32(brush, ColourRef(colour));
    Put32(brush, 0);
    Record(EmrCreateBrushIndirect, brush);
    QByteArray select;
    Put32(select, handle);
    Record(EmrSelectObject, select);
    return handle;
}

void EmfWriter::FillRings(const std::vector<QPolygonF>& rings, QColor colour)
{
    std::vector<QPolygonF> kept;
    for (QPolygonF ring : rings) {
        // A closed ring repeats its first point at the end; the record closes polygons itself, so
        // the duplicate goes. What then has fewer than three points has no area and is dropped.
        if (ring.size() > 1 && ring.first() == ring.last())
            ring.removeLast();
        if (ring.size() >= 3)
            kept.push_back(ring);
    }
    if (kept.empty())
        return;
    // Nesting depth by containment of a ring's first point; even depth is an
    // outline (clockwise on screen), odd depth a hole (counter-clockwise).
    for (size_t i = 0; i < kept.size(); ++i) {
        int depth = 0;
        for (size_t j = 0; j < kept.size(); ++j)
            if (i != j && kept[j].containsPoint(kept[i].first(), Qt::OddEvenFill))
                ++depth;
        const bool clockwise = SignedArea(kept[i]) > 0;
        if (clockwise != (depth % 2 == 0))
            std::reverse(kept[i].begin(), kept[i].end());
    }
    SelectBrush(colour);
    QRectF bounds;
    uint32_t points = 0;
    for (const QPolygonF& ring : kept) {
        bounds = bounds.united(ring.boundingRect());
        points += uint32_t(ring.size());
    }
    QByteArray body;
    PutBounds(body, bounds);
    Put32(body, uint32_t(kept.size()));
    Put32(body, points);
    for (const QPolygonF& ring : kept)
        Put32(body, uint32_t(ring.size()));
    for (const QPolygonF& ring : kept)
        for (const QPointF& p : ring) {
            Put16(body, uint16_t(Coord(p.x())));
            Put16(body, uint16_t(Coord(p.y())));
        }
    Record(EmrPolyPolygon16, body);
}

// Ends the record list and puts the header in front, once; later calls return the same bytes. The
// header is built last because it holds the total size and record count, so draw everything before
// calling this.
QByteArray EmfWriter::Finish()
{
    if (m_finished)
        return m_file;
    m_finished = true;
    QByteArray eof;
    Put32(eof, 0);
    Put32(eof, 16);
    Put32(eof, 20);
    Record(EmrEof, eof);

    constexpr uint32_t headerSize = 108;
    const int w = m_size.width();
    const int h = m_size.height();
    QByteArray header;
    Put32(header, EmrHeader);
    Put32(header, headerSize);
    // Bounds and frame run from 0 to the size, so their proportions are exactly
    // those of the size.
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, uint32_t(w));
    Put32(header, uint32_t(h));
    Put32(header, 0);
    Put32(header, 0);
    // The frame is in hundredths of a millimetre: 640 pixels at 10 per millimetre are 64 mm,
    // written as 6400.
    Put32(header, uint32_t(w * 100 / PixelsPerMm));
    Put32(header, uint32_t(h * 100 / PixelsPerMm));
    Put32(header, 0x464D4520); // " EMF"
    Put32(header, 0x00010000);
    Put32(header, uint32_t(headerSize + m_records.size()));
    Put32(header, m_recordCount + 1);
    Put16(header, uint16_t(FirstBrushHandle + 2)); // handles, slot 0 included
    Put16(header, 0);
    Put32(header, 0); // no description
    Put32(header, 0);
    Put32(header, 0); // no palette
    Put32(header, 1920);
    Put32(header, 1080);
    Put32(header, 1920 / PixelsPerMm);
    Put32(header, 1080 / PixelsPerMm);
    Put32(header, 0); // no pixel format
    Put32(header, 0);
    Put32(header, 0); // not OpenGL
    Put32(header, 1920 * 1000 / PixelsPerMm);
    Put32(header, 1080 * 1000 / PixelsPerMm);
    m_file = header + m_records;
    return m_file;
}

// QSaveFile writes to a temporary file and commit puts it in place, so a failure keeps the old
// file. A failed write makes commit return false, so its result is not checked separately.
bool EmfWriter::Save(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Finish());
    return file.commit();
}
