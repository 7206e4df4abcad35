// The command world with rules: capacities, a status, items worn and carried, a second
// member, a status definition, a world variable and a named reference.
#pragma once

#include "ScriptCommandWorld.h"
#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_ResistStatus.h"

// hero: STR 10, HP 20 (current 5), the status POISON (power bonus 2), wears the sword
// (weight 5) in HAND and carries a pack of the sword, a potion (3) and a pouch (8 with its
// gem of 7).  mage, the second member: STR 8, nothing carried.  The world also holds the
// status definition SLEEP (value 4), the variable GOLD "100", the reference LEADER to hero
// and RULE to the definition, an object with no statuses or capacities of its own.
class ScriptRuleWorld : public ScriptCommandWorld {
 protected:
  void SetUp() override {
    ScriptCommandWorld::SetUp();
    for (TRV_AccomParam* declaration : {static_cast<TRV_AccomParam*>(&*m_str), static_cast<TRV_AccomParam*>(&*m_hp)}) {
      declaration->m_nMaxValue = 99;
      declaration->m_nMaxBase = 99;
    }
    AddNewCapacity(*m_hero, *m_str, 10);
    static_cast<TRV_Condition*>(AddNewCapacity(*m_hero, *m_hp, 20))->m_nCurrent = 5;
    m_poison = new TRV_ResistPowerStatus;
    m_poison->SetName("POISON");
    m_poison->m_power.m_nBonus = 2;
    m_hero->AddStatus(m_poison, nullptr);

    auto* pack = new TRV_Container;
    delete m_hero->SetInventory(pack);
    m_sword = Item(new TRV_Item, "sword", 5);
    m_potion = Item(new TRV_Item, "potion", 3);
    m_pouch = Item(new TRV_Bag, "pouch", 1);
    m_gem = Item(new TRV_Item, "gem", 7);
    pack->AddContent(m_sword);
    pack->AddContent(m_potion);
    pack->AddContent(m_pouch);
    m_pouch->AddContent(m_gem);
    m_hero->PutEquipment(m_sword, "HAND");

    m_mage = new TRV_BattleCreature;
    m_mage->SetName("mage");
    AddNewCapacity(*m_mage, *m_str, 8);
    auto* member = new TRV_PartyMember;
    member->m_creature = m_mage;
    party().AddContent(member);

    m_sleep = new TRV_Status;
    m_sleep->SetName("SLEEP");
    m_sleep->m_nValue = 4;
    theSpace.m_statusDefinitions.SetAt("SLEEP", m_sleep);
    theSpace.m_variables.SetAt("GOLD", "100");
    theSpace.m_references.SetAt("LEADER", m_hero);
    theSpace.m_references.SetAt("RULE", m_sleep);
  }
  void TearDown() override {
    theSpace.m_statusDefinitions.RemoveKey("SLEEP");
    delete m_sleep;
    theSpace.m_variables.RemoveKey("GOLD");
    ScriptCommandWorld::TearDown();
  }

  // Open to the checks of table rows, which are no members of the fixture.
 public:
  using ScriptCommandWorld::Local;
  using ScriptCommandWorld::m_hero;
  using ScriptCommandWorld::m_locals;
  using ScriptCommandWorld::m_pup;

  template <class T>
  static T* Item(T* item, const char* name, int weight) {
    item->SetName(name);
    item->SetWeight(weight);
    return item;
  }
  CObject* Reference(const char* name) const { return theSpace.m_references.Lookup(name); }
  int Health() const { return m_hero->GetCapacity("HP")->GetCurrent(nullptr); }

  DeclaredInSpace<TRV_AccomCapaParam> m_str{"STR"};
  DeclaredInSpace<TRV_AccomConParam> m_hp{"HP"};
  TRV_BattleCreature* m_mage = nullptr;
  TRV_ResistPowerStatus* m_poison = nullptr;  // owned by hero
  TRV_Item* m_sword = nullptr;                // owned by the pack
  TRV_Item* m_potion = nullptr;
  TRV_Bag* m_pouch = nullptr;
  TRV_Item* m_gem = nullptr;                  // owned by the pouch
  TRV_Status* m_sleep = nullptr;              // the definition, owned here
};
