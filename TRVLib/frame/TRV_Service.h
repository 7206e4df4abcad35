// TRV_Service: the named services that scripts refer to, the creature stock and the
// character-making service with its scenario.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/frame/TRV_PCMakingScenario.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class CArchive;
class TRV_Creature;

// A named world object.  Serialize is the name (TRV_Object's form).
class TRV_Service : public TRV_Object {
  DECLARE_SERIAL(TRV_Service)

 public:
  TRV_Service() = default;
  ~TRV_Service() override = default;
  // Archives the service's contents without its name; nothing in the base.
  virtual void SerializeContents(CArchive& ar) {}
};

// The creatures kept in stock, not in the party.  The stock owns them: each is held once,
// deleted with the stock, and handed over (not deleted) when taken out of it.
class TRV_StockCreService : public TRV_Service {
  DECLARE_SERIAL(TRV_StockCreService)

 public:
  TRV_StockCreService();
  // Deletes every creature.
  ~TRV_StockCreService() override;
  // The name, then SerializeContents.
  void Serialize(CArchive& ar) override;
  // The creatures: count, then each as an object.  Loading deletes the creatures held
  // before and takes ownership of those read; null, an object of another class, or one that
  // an earlier part of the archive already holds, raises CArchiveException.
  void SerializeContents(CArchive& ar) override;

  // Takes ownership of a non-null creature that neither this nor any other live stock holds;
  // answers its index, else -1.
  int AddCreature(TRV_Creature* pCreature);
  // Takes every slot holding the creature out without deleting it; answers the slots removed.
  int RemoveCreature(CObject* pCreature);
  int GetCreatureCount() const { return static_cast<int>(m_creatures.GetSize()); }
  void DeleteCreatures();
  // Whether the creature is in some live stock.
  static bool IsStocked(const CObject* pCreature);

  CObArray m_creatures;  // TRV_Creature, owned, in stock order
};

// Makes characters by a scenario of factors; the made character goes into the stock.
class TRV_PCMakingService : public TRV_Service {
  DECLARE_SERIAL(TRV_PCMakingService)

 public:
  TRV_PCMakingService() = default;
  // Releases its share of the stock; the factors go with the embedded scenario, which
  // alone owns them.
  ~TRV_PCMakingService() override;
  // The name, the stock as an object reference (read as a stock service), then the
  // scenario's own form.
  void Serialize(CArchive& ar) override;

  TRV_PCMakingScenario m_scenario;
  // Not owned: a stock that loading made belongs to the shared keeper, whose share the
  // service holds.
  TRV_SharedRef<TRV_StockCreService> m_pStock;
};
