// Building blocks of the game's dialog templates, and their one-time registration.
#pragma once

#include "platform/wnd/DialogTemplate.h"

// The id of labels that nothing addresses.
inline constexpr UINT IDC_STATIC = 0xFFFF;

// Registers the template under that number the first time a dialog of it is made, its
// height fitted to its controls (FittedHeight); `make` runs once per number.
void RegisterDialogTemplateOnce(UINT id, DialogTemplate (*make)());

ControlTemplate LabelControl(UINT id, LPCTSTR text, const CRect& rect, DWORD extraStyle = 0);
ControlTemplate PushButton(UINT id, LPCTSTR text, const CRect& rect, bool isDefault = false);
// Made hidden and disabled: it takes no press until shown and enabled.
ControlTemplate HiddenButton(UINT id, LPCTSTR text, const CRect& rect);
// The first button of a radio group carries WS_GROUP.
ControlTemplate RadioButton(UINT id, LPCTSTR text, const CRect& rect, bool firstOfGroup);
ControlTemplate GroupBox(UINT id, LPCTSTR text, const CRect& rect);
// Not sorted; with notify, a selection change reaches the dialog.
ControlTemplate ListBoxControl(UINT id, const CRect& rect, bool notify);
ControlTemplate ProgressControl(UINT id, const CRect& rect);
