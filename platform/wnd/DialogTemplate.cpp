// The registry of dialog templates.
#include "platform/wnd/DialogTemplate.h"

#include <map>

namespace {
// Keeps templates in a map built on first use, so static initialisers may register them.
std::map<UINT, DialogTemplate>& Templates() {
  static auto* templates = new std::map<UINT, DialogTemplate>;
  return *templates;
}
}  // namespace

void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate) {
  Templates()[id] = std::move(dialogTemplate);
}

// Null for an unknown number; registering other numbers leaves the pointer valid.
const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}
