// A font chosen by height and face; the two Japanese system faces map to the installed IPA pair.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
 public:
  // height < 0: character height in pixels; > 0: cell height; 0: the default height.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                  BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* face);
  // pointSize in tenths of a point at 96 dots per inch; dc is ignored.
  BOOL CreatePointFont(int pointSize, const char* face, CDC* dc = nullptr);

  const FontData* Font() const { return static_cast<const FontData*>(Data().get()); }

  // The installed family that stands for a face name (UTF-8).
  static QString MapFace(const char* face);
};
