// Message boxes asked for while a paint is running: each is shown once the outermost paint
// has ended, from the posted-task queue, so no modal loop ever runs inside a paint.
#pragma once

#include "platform/afx/CString.h"

class CWnd;

class DeferredMessageBoxes {
 public:
  // Outside a paint: shows the box and answers the button pressed. During a paint: queues
  // it and answers the default button at once (the caller cannot wait for the user).
  static int ShowOrDefer(CWnd* owner, const CString& text, const CString& caption, UINT type);
  // Called when the outermost paint returns.
  static void PaintEnded();
  static int Pending();
};
