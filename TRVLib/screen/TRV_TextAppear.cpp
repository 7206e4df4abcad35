// The text elements: archive forms, filling, shadowed drawing and the texts of each form.
#include "TRVLib/screen/TRV_TextAppear.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/Cp932.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Object.h"

// Draws text elements whose content is, for instance, a fixed string, a string with names put in,
// or a formula's value. Draw asks FilledText, which calls the virtual GetText and pads the result,
// and then paints that one string first as a shadow and then in place. Each archive form handles
// its base class first and reads in the order it writes, so a change on one side must be made on
// the other.
IMPLEMENT_SERIAL(TRV_FontAppear, TRV_AppearObject, 1)
IMPLEMENT_SERIAL(TRV_TextAppear, TRV_FontAppear, 1)
IMPLEMENT_SERIAL(TRV_StringAppear, TRV_TextAppear, 1)
IMPLEMENT_SERIAL(TRV_NameStringAppear, TRV_StringAppear, 1)
IMPLEMENT_SERIAL(TRV_ParamAppear, TRV_TextAppear, 1)
IMPLEMENT_SERIAL(TRV_MessageAppear, TRV_TextAppear, 1)

namespace {

LONG Shift(LONG v, LONG by) {
  // The sum is taken in 64 bits because LONG could overflow: 2147483647 moved by 5 stays
  // 2147483647.
  const long long sum = static_cast<long long>(v) + by;
  return static_cast<LONG>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

RECT ShiftedRect(const RECT& r, POINT by) {
  return RECT{Shift(r.left, by.x), Shift(r.top, by.y), Shift(r.right, by.x),
              Shift(r.bottom, by.y)};
}

TRV_FontAppear::~TRV_FontAppear() { delete m_font; }

void TRV_FontAppear::Serialize(CArchive& ar) {
  TRV_AppearObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_textColour;
    ar.WriteObject(m_font);
    ar << m_fontReserved;
  } else {
    ar >> m_textColour;
    delete m_font;
    // Cleared before the read, so that a load that throws leaves no dangling pointer for the
    // destructor to delete again.
    m_font = nullptr;
    m_font = ar.ReadOwned<TRV_Font>();
    ar >> m_fontReserved;
  }
}

void TRV_TextAppear::Serialize(CArchive& ar) {
  TRV_FontAppear::Serialize(ar);
  if (ar.IsStoring())
    ar << m_width << m_align << m_textReserved << m_padChar;
  else
    ar >> m_width >> m_align >> m_textReserved >> m_padChar;
}

CString TRV_TextAppear::FilledText(INT_PTR param) {
  CString text;
  GetText(text, param);
  // Widths count CP932 bytes, so a Japanese character takes two. A loaded width is bounded
  // so that a damaged archive cannot ask for gigabytes of fill.
  const long long width = std::min(m_width, kMaxWidth);
  // Text is never cut: a width of 10 leaves 4 to fill after 6 bytes of text, while a longer text
  // gives a negative count and stays as it is.
  const long long fill = width - afx::Cp932Width(text.GetString());
  // Centred text gets no fill; DT_CENTER places it at drawing time.
  if (fill > 0 && m_align != kAlignCentre) {
    // The fill character is a CP932 byte: half-width katakana stays itself, a lone lead
    // byte becomes the replacement character.
    const std::string one = afx::Cp932ToUtf8(std::string(1, m_padChar));
    std::string pad;
    // The loop counts fill characters, not UTF-8 bytes, since one converted character may take
    // several.
    for (long long i = 0; i < fill; ++i) pad += one;
    text = m_align == kAlignRight ? CString(pad.c_str()) + text : text + CString(pad.c_str());
  }
  return text;
}

void TRV_TextAppear::Draw(CDC* dc, INT_PTR param) {
  const CString text = FilledText(param);
  CFont* oldFont = nullptr;
  CFont* font = m_font ? m_font->GetFont() : nullptr;
  if (font) oldFont = dc->SelectObject(font);
  UINT format = DT_WORDBREAK;
  if (m_align == kAlignCentre) format |= DT_CENTER;
  if (m_align == kAlignRight) format |= DT_RIGHT;
  const COLORREF oldColour = dc->GetTextColor();
  if (m_shadowOffset.x != 0 || m_shadowOffset.y != 0) {
    // DrawText takes a writable rectangle, so both passes work on copies and m_rect stays as it
    // was.
    RECT shadow = ShiftedRect(m_rect, m_shadowOffset);
    dc->SetTextColor(m_shadowColour);
    dc->DrawText(text.GetString(), &shadow, format);
  }
  RECT rect = m_rect;
  dc->SetTextColor(m_textColour);
  dc->DrawText(text.GetString(), &rect, format);
  dc->SetTextColor(oldColour);
  if (font && oldFont) dc->SelectObject(oldFont);
}

BOOL TRV_TextAppear::DrawFrame(CDC* dc, INT_PTR param) {
  Draw(dc, param);
  return TRV_AppearObject::DrawFrame(dc, param);
}

void TRV_StringAppear::Serialize(CArchive& ar) {
  TRV_TextAppear::Serialize(ar);
  if (ar.IsStoring())
    ar << m_text;
  else
    ar >> m_text;
}

void TRV_NameStringAppear::Serialize(CArchive& ar) {
  TRV_StringAppear::Serialize(ar);
  m_names.Serialize(ar);
}

void TRV_NameStringAppear::GetText(CString& text, INT_PTR param) {
  text = m_text;
  // The parameter carries an object; only a named framework object has names to put in.
  CObject* owner = reinterpret_cast<CObject*>(param);
  if (!owner || !owner->IsKindOf(RUNTIME_CLASS(TRV_Object))) return;
  const TRV_Object* object = static_cast<const TRV_Object*>(owner);
  // The caption goes in first, so a "%name" that it contains is replaced by the next line as well.
  text.Replace("%subname", object->GetCaption());
  text.Replace("%name", object->GetName());
}

void TRV_ParamAppear::Serialize(CArchive& ar) {
  TRV_TextAppear::Serialize(ar);
  m_valueFormula.Serialize(ar);
}

void TRV_ParamAppear::GetText(CString& text, INT_PTR param) {
  CObject* owner = reinterpret_cast<CObject*>(param);
  // The current object is set before evaluation and not put back here; with another kind of
  // parameter the formula runs on whichever object was current.
  if (owner && owner->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    FormulaCurrentObject = static_cast<TRV_GenerateObject*>(owner);
  text.Format("%d", m_valueFormula.Calculate(nullptr, nullptr));
}
