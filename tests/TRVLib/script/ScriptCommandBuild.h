// Builders of script commands with their names and formula, for tests and fuzz seeds.
#pragma once

#include <type_traits>

#include "TRVLib/script/TRV_NameNameEvent.h"
#include "TRVLib/script/TRV_NameNameFormEvent.h"

// A formula command; the second name is set where the command has one.  The caller owns it.
template <class T>
T* FormulaCommand(const char* name, const char* formula, const char* second = "") {
  auto* command = new T;
  command->m_name = name;
  command->m_formula.SetFormula(formula);
  if constexpr (std::is_base_of_v<TRV_NameNameFormEvent, T>) command->m_secondName = second;
  return command;
}

// A command of two names and no formula.  The caller owns it.
template <class T>
T* NamesCommand(const char* name, const char* second) {
  auto* command = new T;
  command->m_name = name;
  command->m_secondName = second;
  return command;
}
