// A generator that answers a fixed script of draws, then 0, for tests that follow draws by hand.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "TRVLib/object/TRV_Random.h"

class ScriptedRandom : public TRV_Random {
 public:
  ScriptedRandom(std::initializer_list<int> script) : m_script(script) {}
  int Next() override {
    ++m_draws;
    return m_next < m_script.size() ? m_script[m_next++] : 0;
  }
  std::size_t m_draws = 0;

 private:
  std::vector<int> m_script;
  std::size_t m_next = 0;
};
