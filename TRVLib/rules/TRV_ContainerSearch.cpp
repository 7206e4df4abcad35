// TRV_Container: the searches of the object protocol, direct and through nested containers.
#include <functional>

#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_MoneyItem.h"

namespace {

// The index at which a direct search starts: 0 without *after*, one past it when it is a
// direct content, -1 when it is not.
INT_PTR StartAfter(const CObArray& contents, const CObject* after) {
  if (after == nullptr) return 0;
  for (INT_PTR i = 0; i < contents.GetSize(); ++i) {
    // An *after* that is the last content gives the list's size, so the caller's loop makes no
    // round and answers null. Of three contents, the one at index 2 gives 3.
    if (contents[i] == after) return i + 1;
  }
  return -1;
}

// One deep search: contents are visited depth first, each before its own contents, and
// tested only once *after* has been passed.
struct DeepSearch {
  std::function<bool(TRV_Item*)> test;
  const CObject* after;
  bool passed;
  TRV_GenerateObject** holder;
};

CObject* Walk(TRV_Container* container, DeepSearch& search) {
  CObArray contents;
  // The loop runs over its own array, so a test that adds to or removes from the container does
  // not shift the indices.
  container->CopyContents(contents);
  for (INT_PTR i = 0; i < contents.GetSize(); ++i) {
    auto* item = static_cast<TRV_Item*>(contents[i]);
    if (!search.passed) {
      // The content that matches *after* is marked but not tested, yet its own contents still
      // follow. With contents A, bag B holding C, then D, and *after* B, the next items tested are
      // C and D.
      search.passed = item == search.after;
    } else if (search.test(item)) {
      if (search.holder != nullptr) *search.holder = container;
      return item;
    }
    if (item->IsKindOf(RUNTIME_CLASS(TRV_Container))) {
      auto* nested = static_cast<TRV_Container*>(item);
      // Only nested containers are asked here; the one the search starts from is walked even when
      // exempt.
      if (nested->IsExempt() == 0) {
        if (CObject* found = Walk(nested, search)) return found;
      }
    }
  }
  return nullptr;
}

CObject* Deep(TRV_Container* container, std::function<bool(TRV_Item*)> test, TRV_GenerateObject** holder,
              const CObject* after) {
  // The one search object goes by reference through every level, so *after* found deep inside a
  // bag also counts as passed for the containers around it. If it is never met, nothing is tested
  // and the answer is null.
  DeepSearch search{std::move(test), after, after == nullptr, holder};
  return Walk(container, search);
}

}  // namespace

CObject* TRV_Container::FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) {
  if (pClass == nullptr) return nullptr;
  const INT_PTR start = StartAfter(m_contents, pAfter);
  if (start < 0) return nullptr;
  for (INT_PTR i = start; i < m_contents.GetSize(); ++i) {
    if (m_contents[i]->IsKindOf(pClass)) return m_contents[i];
  }
  return nullptr;
}

CObject* TRV_Container::FindContentWithStatus(const CString& strName, CObject* pAfter) {
  const INT_PTR start = StartAfter(m_contents, pAfter);
  if (start < 0) return nullptr;
  for (INT_PTR i = start; i < m_contents.GetSize(); ++i) {
    if (ItemAt(i)->GetStatus(strName) != nullptr) return m_contents[i];
  }
  return nullptr;
}

CObject* TRV_Container::FindContentByForm(TRV_Formulate* pFormula, CMapStringToString* pNames,
                                          TRV_GenerateObject** ppHolder, TRV_Random* pRandom, CObject* pAfter) {
  if (pFormula == nullptr) return nullptr;
  // Any nonzero result passes, negative ones included.
  auto test = [=](TRV_Item* item) { return pFormula->CalculateFor(item, pNames, pRandom) != 0; };
  return Deep(this, test, ppHolder, pAfter);
}

CObject* TRV_Container::FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                               CObject* pAfter) {
  if (pClass == nullptr) return nullptr;
  auto test = [pClass](TRV_Item* item) { return item->IsKindOf(pClass) != 0; };
  return Deep(this, test, ppHolder, pAfter);
}

CObject* TRV_Container::FindMoneyAtLeast(LONGLONG nAmount) {
  if (IsExempt() != 0 || nAmount < 0) return nullptr;
  CObject* purse = nullptr;
  // Each round walks again from the top and resumes after the last purse. Purses are compared
  // singly and never summed: for an amount of 20, purses worth 5 and 15 give null.
  while ((purse = FindContentDeepByClass(RUNTIME_CLASS(TRV_MoneyItem), nullptr, purse)) != nullptr) {
    if (static_cast<TRV_MoneyItem*>(purse)->GetValue() >= nAmount) return purse;
  }
  return nullptr;
}
