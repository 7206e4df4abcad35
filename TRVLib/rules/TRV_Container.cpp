// TRV_Container: contents, limits, sizes and weights, the archive form and how formulas read a container.
#include "TRVLib/rules/TRV_Container.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Creature.h"

IMPLEMENT_SERIAL(TRV_Container, TRV_Item, 1)

TRV_Container::~TRV_Container() { DeleteContents(); }

void TRV_Container::DeleteContents() {
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) delete m_contents[i];
  m_contents.RemoveAll();
}

void TRV_Container::Serialize(CArchive& ar) {
  TRV_Item::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nMaxSize << m_nMaxWeight << m_nMaxCount << m_nGeneratorValue;
    m_contents.Serialize(ar);
    return;
  }
  ar >> m_nMaxSize >> m_nMaxWeight >> m_nMaxCount >> m_nGeneratorValue;
  DeleteContents();
  // Owned reads refuse back-references, so no content can be this container, one that
  // holds it, or an item held elsewhere.
  m_contents.SerializeOwned(ar, RUNTIME_CLASS(TRV_Item));
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) {
    if (ItemAt(i) == nullptr) {
      m_contents.RemoveAt(i--);
      continue;
    }
    ItemAt(i)->SetParent(this);
  }
}

CObject* TRV_Container::GetContent(int nIndex) {
  if (nIndex < 0 || nIndex >= m_contents.GetSize()) return nullptr;
  return m_contents[nIndex];
}

int TRV_Container::AddContent(CObject* pObject) {
  if (pObject == nullptr || !pObject->IsKindOf(RUNTIME_CLASS(TRV_Item)) || pObject == this) return -1;
  auto* item = static_cast<TRV_Item*>(pObject);
  for (TRV_GenerateObject* holder = GetParent(); holder != nullptr; holder = holder->GetParent()) {
    if (holder == item) return -1;
  }
  TRV_ReleaseFromHolder(item);
  // A content whose holder link was cleared by hand is still listed only once.
  RemoveContent(item);
  // The container owns what it holds: slots that owned the item (a generator made it for
  // them) only refer to it from now on, and deleting their creature leaves it here.
  TRV_ForgetShared(item);
  item->SetParent(this);
  return static_cast<int>(m_contents.Add(item));
}

int TRV_Container::RemoveContentAt(int nIndex) {
  if (nIndex < 0 || nIndex >= m_contents.GetSize()) return 0;
  ItemAt(nIndex)->SetParent(nullptr);
  m_contents.RemoveAt(nIndex);
  return 1;
}

int TRV_Container::RemoveContent(CObject* pObject) {
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) {
    if (m_contents[i] == pObject) return RemoveContentAt(static_cast<int>(i));
  }
  return 0;
}

void TRV_Container::CopyContents(CObArray& contents) {
  contents.RemoveAll();
  contents.SetSize(m_contents.GetSize());
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) contents[i] = m_contents[i];
}

int TRV_Container::GetSize() { return m_nSize; }

int TRV_Container::GetWeight() {
  const TRV_FormulaWork work;
  int weight = m_nWeight;
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i) weight = TRV_WrapAdd(weight, ItemAt(i)->GetWeight());
  return TRV_FormulaWork::Spent() ? 0 : weight;
}

int TRV_Container::CanAdd(TRV_Item* pItem) {
  if (IsExempt() != 0) return 0;
  if (m_nMaxCount >= 0 && m_nMaxCount < GetContentCount() + 1) return 3;
  const int itemWeight = pItem != nullptr ? pItem->GetWeight() : 0;
  if (m_nMaxWeight >= 0 && m_nMaxWeight < TRV_WrapAdd(itemWeight, GetWeight())) return 1;
  const int itemSize = pItem != nullptr ? pItem->GetSize() : 0;
  if (m_nMaxSize >= 0 && m_nMaxSize < TRV_WrapAdd(itemSize, GetSize())) return 2;
  return 0;
}

namespace {

// A container has no value of its own; it answers the item attributes, then ".CONTAINER"
// 1, its limits and its own weight and size fields.
class ContainerFormulaRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject*, TRV_Random*, int&) const override { return false; }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    auto* container = static_cast<TRV_Container*>(object);
    if (TRV_ItemAttribute(container, keyword, answer)) return true;
    const struct {
      const char* keyword;
      int value;
    } numbers[] = {
        {"CONTAINER", 1},
        {"MAXCOUNT", container->m_nMaxCount},
        {"MAXWEIGHT", container->m_nMaxWeight},
        {"MAXSIZE", container->m_nMaxSize},
        {"ORGWEIGHT", container->GetOwnWeight()},
        {"ORGSIZE", container->GetOwnSize()},
    };
    for (const auto& entry : numbers) {
      if (keyword.CompareNoCase(entry.keyword) == 0) {
        answer = FormatInt(entry.value);
        return true;
      }
    }
    return false;
  }
};

const ContainerFormulaRule theContainerRule;
const bool theContainerRuleRegistered =
    (RegisterFormulaRule(RUNTIME_CLASS(TRV_Container), &theContainerRule), true);

}  // namespace
