// TRV_ReductionBox: the weight through a formula per content, and the archive form.
#include "TRVLib/rules/TRV_ReductionBox.h"

#include <algorithm>
#include <vector>

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_ReductionBox, TRV_Container, 1)

void TRV_ReductionBox::Serialize(CArchive& ar) {
  TRV_Container::Serialize(ar);
  m_weightFormula.Serialize(ar);
}

namespace {

// The sums under way, each by its formula: a formula belongs to one container and one sum.
std::vector<const TRV_Formulate*> theSumsUnderWay;

class SumUnderWay {
 public:
  explicit SumUnderWay(const TRV_Formulate& formula) { theSumsUnderWay.push_back(&formula); }
  ~SumUnderWay() { theSumsUnderWay.pop_back(); }
  SumUnderWay(const SumUnderWay&) = delete;
  SumUnderWay& operator=(const SumUnderWay&) = delete;
};

}  // namespace

int TRV_ReductionBox::SumOver(int nOwn, TRV_Formulate& formula) {
  if (std::find(theSumsUnderWay.begin(), theSumsUnderWay.end(), &formula) != theSumsUnderWay.end()) return 0;
  const SumUnderWay underWay(formula);
  const TRV_FormulaWork work;
  int sum = nOwn;
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i)
    sum = TRV_WrapAdd(sum, formula.CalculateFor(ItemAt(i), nullptr, nullptr));
  return TRV_FormulaWork::Spent() ? 0 : sum;
}

int TRV_ReductionBox::GetWeight() { return SumOver(m_nWeight, m_weightFormula); }
