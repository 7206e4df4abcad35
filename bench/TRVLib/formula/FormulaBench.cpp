// Translating and calculating a formula of typical length, per call.
#include <benchmark/benchmark.h>

#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Random.h"

namespace {

// Times translation alone, calculation alone, both together, and translation of a constant. The
// runs that calculate first build a BenchWorld, which registers a rule for the gauge class and
// makes its holder the global current object, so that the formula's HP can be looked up in the
// holder and read through the rule as 12.
constexpr const char* kTypical = "THIS.HP*2+RND1%6";

// A value in the manner of a condition, found as the holder's part named HP.
class BenchGauge : public TRV_Object {
  DECLARE_DYNAMIC(BenchGauge)

 public:
  int m_now = 12;
};
IMPLEMENT_DYNAMIC(BenchGauge, TRV_Object)

class BenchGaugeRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject* object, TRV_Random*, int& value) const override {
    // The cast is unchecked: it relies on this rule being registered for BenchGauge alone.
    value = static_cast<BenchGauge*>(object)->m_now;
    return true;
  }
  bool GetAttribute(CObject*, const CString&, CString&) const override { return false; }
};

class BenchHolder : public TRV_GenerateObject {
 public:
  CObject* GetEquipment(const CString& slot) override {
    // Case is ignored, so "hp" matches too; the holder keeps ownership of the gauge, and other
    // slots give null.
    return slot.CompareNoCase("HP") == 0 ? &m_hp : nullptr;
  }
  BenchGauge m_hp;
};

struct BenchWorld {
  BenchWorld() {
    // Rule and holder are handed over by address, so this world must stay alive and in place while
    // formulas calculate.
    RegisterFormulaRule(RUNTIME_CLASS(BenchGauge), &m_rule);
    FormulaCurrentObject = &m_holder;
  }
  BenchGaugeRule m_rule;
  BenchHolder m_holder;
  TRV_Random m_random;
};

void BM_Translate(benchmark::State& state) {
  TRV_StatusObForm formula;
  for (auto _ : state) benchmark::DoNotOptimize(formula.SetFormula(kTypical));
}
BENCHMARK(BM_Translate);

void BM_Calculate(benchmark::State& state) {
  BenchWorld world;
  TRV_StatusObForm formula;
  // Translated once before the loop, so only Calculate is timed.
  formula.SetFormula(kTypical);
  for (auto _ : state) benchmark::DoNotOptimize(formula.Calculate(nullptr, &world.m_random));
}
BENCHMARK(BM_Calculate);

void BM_TranslateAndCalculate(benchmark::State& state) {
  BenchWorld world;
  TRV_StatusObForm formula;
  for (auto _ : state) {
    formula.SetFormula(kTypical);
    benchmark::DoNotOptimize(formula.Calculate(nullptr, &world.m_random));
  }
}
BENCHMARK(BM_TranslateAndCalculate);

// The game's own case: every screen element sets its visibility formula to "1".
void BM_TranslateConstant(benchmark::State& state) {
  TRV_StatusObForm formula;
  for (auto _ : state) benchmark::DoNotOptimize(formula.SetFormula("1"));
}
BENCHMARK(BM_TranslateConstant);

}  // namespace
