// A small world for the script command tests: creatures in the world party and in a stock,
// views, a making service and a place, with the run's local variables and result set.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/frame/TRV_WindowView.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/results/TRV_Result.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/world/TRV_Space.h"

// The party holds "hero" (a battle creature, owned by its member); the stock holds "pup"
// and "cat"; the locals HERO, PUP and CAT name them, WHO holds "#0".  Everything a test
// adds to the party or the world's references goes again in TearDown.
class ScriptCommandWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(theSpace.m_party, nullptr);
    ASSERT_EQ(party().GetContentCount(), 0);
    m_savedPosition = party().m_position.m_gridPos;
    m_hero = new TRV_BattleCreature;
    m_hero->SetName("hero");
    auto* member = new TRV_PartyMember;
    member->m_creature = m_hero;
    party().AddContent(member);
    m_pup = new TRV_BattleCreature;
    m_pup->SetName("pup");
    m_cat = new TRV_Creature;
    m_cat->SetName("cat");
    m_stock.SetName("kennel");
    m_stock.AddCreature(m_pup);
    m_stock.AddCreature(m_cat);
    m_making.SetName("maker");
    m_message.SetName("msg");
    m_list.SetName("picker");
    m_object.SetName("sheet");
    m_place.SetName("Harbour");
    m_locals.SetAt("HERO", FormatReference(m_hero));
    m_locals.SetAt("PUP", FormatReference(m_pup));
    m_locals.SetAt("CAT", FormatReference(m_cat));
    m_locals.SetAt("WHO", "#0");
  }
  void TearDown() override {
    party().DeleteMembers();
    party().m_position.m_gridPos = m_savedPosition;
    party().m_position.m_place = nullptr;
    party().m_position.m_placeTag = 0;
    party().m_position.m_floor = 0;
    theSpace.m_references.RemoveAll();
  }
  static TRV_Party& party() { return *theSpace.m_party; }

  // Runs the command on the world: its answer, with the results in m_results.
  int Run(TRV_Event& command) { return command.Execute(m_locals, m_results, nullptr); }
  // The class names of the waiting results, in order.
  std::vector<std::string> ResultClasses() const {
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < m_results.GetSize(); ++i)
      names.emplace_back(m_results[i]->GetRuntimeClass()->m_lpszClassName);
    return names;
  }
  template <class T>
  T* ResultAt(INT_PTR i) const {
    return i < m_results.GetSize() ? dynamic_cast<T*>(m_results[i]) : nullptr;
  }
  // Applies and deletes the waiting results in order, as a script's driver does.
  void ApplyResults() {
    for (INT_PTR i = 0; i < m_results.GetSize(); ++i) static_cast<TRV_Result*>(m_results[i])->Apply(&m_results);
    m_results.DeleteAll();
  }
  CString Local(const char* name) const {
    CString value;
    m_locals.Lookup(name, value);
    return value;
  }

  TRV_StockCreService m_stock;  // owns pup and cat
  TRV_PCMakingService m_making;
  TRV_MessageView m_message;
  TRV_ListView m_list;
  TRV_ObjectView m_object;
  TRV_PlaceObject m_place;
  TRV_BattleCreature* m_hero = nullptr;
  TRV_BattleCreature* m_pup = nullptr;
  TRV_Creature* m_cat = nullptr;
  CMapStringToString m_locals;
  TRV_ResultSet m_results;
  TRV_GridPos m_savedPosition;
};
