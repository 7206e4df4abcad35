// The registry of formula rules by run-time class.
#include "TRVLib/formula/TRV_FormulaRule.h"

#include <utility>
#include <vector>

#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/rules/TRV_Status.h"

namespace {

using RuleTable = std::vector<std::pair<const CRuntimeClass*, const TRV_FormulaRule*>>;

// Built on first use, so that rules may register from static initialisers.
RuleTable& Rules() {
  // A function-local static exists from the first call, whichever source file's initialiser makes
  // it.
  static RuleTable rules;
  return rules;
}

const TRV_FormulaRule* RuleOf(const CRuntimeClass* runtimeClass) {
  for (const auto& [registered, rule] : Rules()) {
    if (registered == runtimeClass) return rule;
  }
  return nullptr;
}

}  // namespace

void RegisterFormulaRule(const CRuntimeClass* runtimeClass, const TRV_FormulaRule* rule) {
  // Overwriting in place keeps one entry per class; RuleOf stops at the first match, so an
  // appended duplicate would never be reached.
  for (auto& entry : Rules()) {
    if (entry.first == runtimeClass) {
      entry.second = rule;
      return;
    }
  }
  Rules().emplace_back(runtimeClass, rule);
}

const TRV_FormulaRule* FindFormulaRule(const CObject* object) {
  if (object == nullptr) return nullptr;
  // Starts at the object's own class and climbs, so a derived class's rule hides its base's;
  // RuleOf itself matches a class exactly.
  for (const CRuntimeClass* c = object->GetRuntimeClass(); c != nullptr; c = c->m_pBaseClass) {
    if (const TRV_FormulaRule* rule = RuleOf(c)) return rule;
  }
  return nullptr;
}

CObject* FindNamedPart(TRV_GenerateObject* holder, const CString& name) {
  // A name shared by a capacity and a status yields the capacity.
  if (CObject* capacity = static_cast<CObject*>(holder->GetCapacity(name))) return capacity;
  if (CObject* status = holder->GetStatus(name)) return status;
  return holder->GetEquipment(name);
}
