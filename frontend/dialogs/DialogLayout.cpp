// Building blocks of the game's dialog templates, and their one-time registration.
#include "frontend/dialogs/DialogLayout.h"

#include <set>
#include <utility>

#include "platform/wnd/CWnd.h"

namespace {

// Supplies the control builders that dialog templates are composed from, and registers each
// finished template once. Each builder only fills in a ControlTemplate with its window kind and
// style bits, so a builder call creates no window.
constexpr DWORD kShown = WS_VISIBLE | WS_TABSTOP;

}  // namespace

void RegisterDialogTemplateOnce(UINT id, DialogTemplate (*make)()) {
  // Allocated once and never deleted, so the set stays valid until the program ends.
  static auto* registered = new std::set<UINT>;
  // The number is recorded before make runs; a repeated request leaves here.
  if (!registered->insert(id).second) return;
  DialogTemplate made = make();
  // Overwrites whatever height the template's maker had set.
  made.height = FittedHeight(made);
  RegisterDialogTemplate(id, std::move(made));
}

ControlTemplate LabelControl(UINT id, LPCTSTR text, const CRect& rect, DWORD extraStyle) {
  // Without WS_TABSTOP, the Tab key skips labels.
  return {WndKind::Static, id, text, rect, WS_VISIBLE | SS_LEFT | extraStyle};
}

ControlTemplate PushButton(UINT id, LPCTSTR text, const CRect& rect, bool isDefault) {
  return {WndKind::Button, id, text, rect, kShown | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
}

ControlTemplate HiddenButton(UINT id, LPCTSTR text, const CRect& rect) {
  return {WndKind::Button, id, text, rect, WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON};
}

ControlTemplate RadioButton(UINT id, LPCTSTR text, const CRect& rect, bool firstOfGroup) {
  return {WndKind::Button, id, text, rect, kShown | BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0)};
}

ControlTemplate GroupBox(UINT id, LPCTSTR text, const CRect& rect) {
  return {WndKind::Button, id, text, rect, WS_VISIBLE | BS_GROUPBOX};
}

ControlTemplate ListBoxControl(UINT id, const CRect& rect, bool notify) {
  return {WndKind::ListBox, id, "", rect, kShown | WS_BORDER | (notify ? LBS_NOTIFY : 0)};
}

ControlTemplate ProgressControl(UINT id, const CRect& rect) {
  return {WndKind::Progress, id, "", rect, WS_VISIBLE | WS_BORDER};
}
