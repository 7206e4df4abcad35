// A static text (wrapping at word and character boundaries) or a black frame.
#pragma once

#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

class CStatic : public CWnd {
 public:
  WndKind Kind() const override { return WndKind::Static; }
  bool IsBlackFrame() const { return (GetStyle() & SS_TYPEMASK) == SS_BLACKFRAME; }
};
