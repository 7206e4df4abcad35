// TRV_Service, the creature stock and the character-making service: ownership and archive forms.
#include "TRVLib/frame/TRV_Service.h"

#include <unordered_set>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Creature.h"

// Archives the services and enforces single ownership of stocked creatures. Each stock registers
// itself in a process-wide set while it lives, and AddCreature searches that set before accepting
// a pointer. The character-making service only refers to its stock, but embeds its scenario.
IMPLEMENT_SERIAL(TRV_Service, TRV_Object, 1)
IMPLEMENT_SERIAL(TRV_StockCreService, TRV_Service, 1)
IMPLEMENT_SERIAL(TRV_PCMakingService, TRV_Service, 1)

namespace {

// Every stock alive, so that no creature is given two owners.
std::unordered_set<const TRV_StockCreService*>& LiveStocks() {
  // Built on first use, inside a stock's constructor, so the set outlives even a stock with static
  // lifetime, whose destructor still erases itself here.
  static std::unordered_set<const TRV_StockCreService*> stocks;
  return stocks;
}

}  // namespace

TRV_StockCreService::TRV_StockCreService() { LiveStocks().insert(this); }

TRV_StockCreService::~TRV_StockCreService() {
  DeleteCreatures();
  LiveStocks().erase(this);
}

bool TRV_StockCreService::IsStocked(const CObject* pCreature) {
  for (const TRV_StockCreService* stock : LiveStocks()) {
    // Compares addresses only, so a pointer that was already deleted can be passed without being
    // read.
    for (INT_PTR i = 0; i < stock->m_creatures.GetSize(); ++i) {
      if (stock->m_creatures[i] == pCreature) return true;
    }
  }
  return false;
}

void TRV_StockCreService::DeleteCreatures() {
  // A creature put in twice by hand is still deleted once.
  std::unordered_set<CObject*> deleted;
  for (INT_PTR i = 0; i < m_creatures.GetSize(); ++i) {
    if (deleted.insert(m_creatures[i]).second) delete m_creatures[i];
  }
  m_creatures.RemoveAll();
}

void TRV_StockCreService::Serialize(CArchive& ar) {
  TRV_Service::Serialize(ar);
  SerializeContents(ar);
}

void TRV_StockCreService::SerializeContents(CArchive& ar) {
  if (ar.IsStoring()) {
    m_creatures.Serialize(ar);
    return;
  }
  DeleteCreatures();
  m_creatures.SerializeOwned(ar, RUNTIME_CLASS(TRV_Creature));
  for (INT_PTR i = 0; i < m_creatures.GetSize(); ++i) {
    // SerializeOwned lets null entries through, so they are refused here. The creatures already
    // read stay in the array and are deleted with the stock.
    if (!m_creatures[i]) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
}

int TRV_StockCreService::AddCreature(TRV_Creature* pCreature) {
  // On -1 the caller still owns the creature.
  if (!pCreature || IsStocked(pCreature)) return -1;
  return static_cast<int>(m_creatures.Add(pCreature));
}

int TRV_StockCreService::RemoveCreature(CObject* pCreature) {
  int nRemoved = 0;
  // Runs backwards because RemoveAt moves later slots down. With the creature in slots 1 and 2, a
  // forward loop would remove slot 1 and step over the other.
  for (INT_PTR i = m_creatures.GetSize() - 1; i >= 0; --i) {
    if (m_creatures[i] != pCreature) continue;
    m_creatures.RemoveAt(i);
    ++nRemoved;
  }
  return nRemoved;
}

TRV_PCMakingService::~TRV_PCMakingService() = default;

void TRV_PCMakingService::Serialize(CArchive& ar) {
  TRV_Service::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_pStock);
  } else {
    m_pStock.Load(ar);
  }
  m_scenario.Serialize(ar);
}
