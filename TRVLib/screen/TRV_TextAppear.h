// The text elements: a font and colour base, filled and aligned text, and its fixed, named,
// formula and message forms.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_Font.h"
#include "TRVLib/screen/TRV_AppearObject.h"

// r moved by the offset, each edge held within the range of LONG.
RECT ShiftedRect(const RECT& r, POINT by);

// A font and a text colour; draws nothing itself. Owns m_font.
class TRV_FontAppear : public TRV_AppearObject {
  DECLARE_SERIAL(TRV_FontAppear)

 public:
  TRV_FontAppear() = default;
  ~TRV_FontAppear() override;

  // After the base: text colour, the font as an object reference, the reserved integer.
  void Serialize(CArchive& ar) override;

  COLORREF m_textColour = RGB(255, 255, 255);
  int m_fontReserved = 0;  // archived and restored only
  TRV_Font* m_font = nullptr;
};

// Draws GetText filled to m_width bytes (CP932) and aligned, with the shadow copy first.
class TRV_TextAppear : public TRV_FontAppear {
  DECLARE_SERIAL(TRV_TextAppear)

 public:
  enum { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
  // The widest fill that drawing honours.
  static constexpr int kMaxWidth = 4096;

  // After the base: width, alignment, the reserved integer, the fill character.
  void Serialize(CArchive& ar) override;
  void Draw(CDC* dc, INT_PTR param) override;
  // The text drawn again, then the grey outline.
  BOOL DrawFrame(CDC* dc, INT_PTR param) override;
  // The text as drawn before filling; param is the holder's drawing parameter.
  virtual void GetText(CString& text, INT_PTR param) { text.Empty(); }
  // GetText with the fill of m_width applied as Draw applies it.
  CString FilledText(INT_PTR param);

  int m_width = 0;
  int m_align = kAlignLeft;
  char m_padChar = ' ';
  int m_textReserved = 0;  // archived and restored only
};

class TRV_StringAppear : public TRV_TextAppear {
  DECLARE_SERIAL(TRV_StringAppear)

 public:
  void Serialize(CArchive& ar) override;
  void GetText(CString& text, INT_PTR param) override { text = m_text; }

  CString m_text;
};

// With a TRV_Object as the parameter, "%name" becomes its name and "%subname" its caption.
class TRV_NameStringAppear : public TRV_StringAppear {
  DECLARE_SERIAL(TRV_NameStringAppear)

 public:
  void Serialize(CArchive& ar) override;
  void GetText(CString& text, INT_PTR param) override;

  CStringArray m_names;  // archived and restored only
};

// The value of m_valueFormula as a decimal integer.
class TRV_ParamAppear : public TRV_TextAppear {
  DECLARE_SERIAL(TRV_ParamAppear)

 public:
  void Serialize(CArchive& ar) override;
  // A parameter that has the object protocol becomes the formula's current object.
  void GetText(CString& text, INT_PTR param) override;

  TRV_StatusObForm m_valueFormula;
};

// The current line of its message view; the line is not archived.
class TRV_MessageAppear : public TRV_TextAppear {
  DECLARE_SERIAL(TRV_MessageAppear)

 public:
  void GetText(CString& text, INT_PTR param) override { text = m_text; }

  CString m_text;
};
