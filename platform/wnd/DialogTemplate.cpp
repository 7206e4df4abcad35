// The registry of dialog templates.
#include "platform/wnd/DialogTemplate.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {
std::map<UINT, DialogTemplate>& Templates() {
  // Allocated once and never freed, so templates stay reachable during static destruction.
  static auto* templates = new std::map<UINT, DialogTemplate>;
  return *templates;
}
}  // namespace

void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate) {
  Templates()[id] = std::move(dialogTemplate);
}

// The pointer leads into the map: registering other numbers leaves it valid, while registering
// this number again changes the template it points to.
const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}

int FittedHeight(const DialogTemplate& dialogTemplate) {
  int bottom = INT_MIN;
  int margin = INT_MAX;
  for (const ControlTemplate& c : dialogTemplate.controls) {
    if (!(c.style & WS_VISIBLE) && (c.style & WS_DISABLED)) continue;
    bottom = std::max<int>(bottom, c.rect.bottom);
    margin = std::min<int>(margin, c.rect.left);
  }
  if (bottom == INT_MIN) return dialogTemplate.height;
  // A lowest bottom of 200 and a leftmost left of 12 give 212; a negative left adds nothing.
  return bottom + std::max(0, margin);
}
