// Helpers of the creature generator tests: a probe that tells whether an object still lives, and generators wired with equipment and an inventory.
#pragma once

#include <cstdlib>

#include "TRVLib/generators/TRV_BattleCreGenerator.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_ItemGenerator.h"
#include "TRVLib/object/TRV_Reference.h"

// Remembers the reference number issued to a framework object; numbers are never reused,
// so the probe answers false once the object is destroyed, whatever lives at its address.
class Liveness {
 public:
  explicit Liveness(const CObject* pObject)
      : m_number(static_cast<DWORD>(std::strtoul(FormatReference(pObject).GetString() + 1, nullptr, 10))) {}
  bool Alive() const { return TRV_LookupReference(m_number) != nullptr; }

 private:
  DWORD m_number;
};

// An item generator "SWORD" whose weight is its volume, a container generator "PACK"
// whose weight is its volume and which holds one such item "COIN"; a creature generator
// wired to them puts the sword into the slot HAND and makes the pack its inventory.
struct WornGenerators {
  WornGenerators() {
    m_sword.SetName("SWORD");
    m_sword.m_weightFormula.SetFormula("VOLUME");
    m_coin.SetName("COIN");
    m_pack.SetName("PACK");
    m_pack.m_weightFormula.SetFormula("VOLUME");
    m_pack.AddContentGenerator(&m_coin);
  }
  void WireInto(TRV_BattleCreGenerator& generator) {
    generator.SetEquipmentGenerator("HAND", &m_sword);
    generator.SetInventoryGenerator(&m_pack);
  }

  TRV_ItemGenerator m_sword;
  TRV_ItemGenerator m_coin;
  TRV_ContainerGenerator m_pack;
};
