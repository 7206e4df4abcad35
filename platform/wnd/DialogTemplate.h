// Dialog templates: the caption, size and controls of each dialog, registered by number.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/gdi/CRect.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

struct ControlTemplate {
  WndKind kind;
  UINT id;
  CString text;
  CRect rect;    // pixels in the dialog's client area
  DWORD style;   // WS_VISIBLE and WS_DISABLED as for windows, plus the control's own style
};

struct DialogTemplate {
  CString caption;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;  // WS_VISIBLE shows a modeless one at once
  int width = 0;   // client size in pixels
  int height = 0;
  std::vector<ControlTemplate> controls;  // in tab order
};

// The client height that ends the dialog as far below its lowest control as its leftmost
// control stands from the left edge, so no empty strip is left under the buttons. Controls
// made hidden and disabled, which nothing ever shows, do not count; a template without
// other controls keeps its height.
int FittedHeight(const DialogTemplate& dialogTemplate);

// Templates are registered once, before their dialogs are created; a number registered
// again replaces the earlier template.
void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate);
const DialogTemplate* FindDialogTemplate(UINT id);
