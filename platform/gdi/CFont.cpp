// Font creation and face mapping.
#include "platform/gdi/CFont.h"

#include <QFontMetrics>
#include <cstdlib>

namespace {
constexpr int kDefaultPixelHeight = 16;  // the stock system font's height
constexpr int kDotsPerInch = 96;
}  // namespace

QString CFont::MapFace(const char* face) {
  const QString name = QString::fromUtf8(face ? face : "");
  // The comparison is exact, full-width letters and space included; a name that differs in any
  // character is passed to Qt as it stands.
  if (name == QStringLiteral("ＭＳ ゴシック")) return QStringLiteral("IPAGothic");
  if (name == QStringLiteral("ＭＳ Ｐゴシック")) return QStringLiteral("IPAPGothic");
  if (name.isEmpty()) return QStringLiteral("IPAPGothic");
  return name;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const char* face) {
  auto d = std::make_shared<FontData>();
  QFont f(MapFace(face));
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setItalic(italic != 0);
  f.setUnderline(underline != 0);
  f.setStrikeOut(strikeOut != 0);
  if (weight >= FW_BOLD) f.setWeight(QFont::Bold);
  // A negative height is the character height and is used as it is, without its sign; 0 takes the
  // default.
  int px = height == 0 ? kDefaultPixelHeight : std::abs(height);
  f.setPixelSize(px);
  if (height > 0) {
    // A positive height is the cell height: shrink the character height until it fits.
    while (px > 1 && QFontMetrics(f).height() > height) f.setPixelSize(--px);
  }
  d->font = f;
  d->pixelHeight = px;
  Adopt(std::move(d));
  return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const char* face, CDC*) {
  // MulDiv rounding, as the character height -MulDiv(size, dpi, 720).
  const long long scaled = static_cast<long long>(pointSize) * kDotsPerInch;
  // Adding half of 720 before dividing rounds to the nearest pixel: 110 tenths of a point give
  // 10560, then 10920 / 720 = 15.
  const int px = static_cast<int>((scaled >= 0 ? scaled + 360 : scaled - 360) / 720);
  // The minus sign asks CreateFont for a character height, which skips its shrinking loop. A size
  // that rounds to 0 gets the default height.
  return CreateFont(-std::abs(px), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    face);
}
