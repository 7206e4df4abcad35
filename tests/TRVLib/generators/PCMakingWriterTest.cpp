// Tests of character making: what the template's capacities, statuses, inventory and equipment replace, and the acceptance answer.
#include <gtest/gtest.h>

#include <memory>

#include "CreatureGeneratorSupport.h"
#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/generators/TRV_PCMakingWriter.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Character.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

// Builds a template and a character whose contents overlap, runs MakeCharacter on them and checks
// which of the old objects were replaced, deleted or left alone. The tests keep raw pointers to
// the old objects and wrap them in Liveness watchers before the call, which tell afterwards
// whether the object was deleted. Ownership decides the outcome: an item may belong to an
// inventory, to a slot, to slots of two creatures, or to none of these. The last tests follow the
// return value, which the acceptance formula computes from the character after the template has
// been applied.
TRV_Status* NewStatus(const char* name) {
  auto* status = new TRV_Status;
  status->SetName(name);
  return status;
}

TRV_Item* NewItem(const char* name) {
  auto* item = new TRV_Item;
  item->SetName(name);
  return item;
}

CString NameOf(CObject* object) { return object != nullptr ? static_cast<TRV_Object*>(object)->GetName() : "none"; }

// A writer whose template has HP 12, the status BLESS, the sword in HAND and, when asked,
// the pack as its inventory; a character with HP 3, MP 9, the statuses BLESS and CURSE,
// an inventory holding a gem worn at NECK, and a robe of its slot BODY.
class MakingCharacters : public ::testing::Test {
 protected:
  MakingCharacters() {
    // The limits of 1000 lie well above the values used here (3, 9, 12 and 42), so no expectation
    // depends on clamping.
    m_hp->m_nMaxBase = m_hp->m_nMaxValue = m_mp->m_nMaxBase = m_mp->m_nMaxValue = 1000;
    auto* entry = new TRV_CapacitySet;
    entry->m_pDeclaration = &*m_hp;
    // Only the bonus is set, so HP comes out as 12 without a random draw. The count of draws in
    // the last test relies on that.
    entry->m_valueDice.m_nBonus = 12;
    m_writer.AddCapacitySet(entry);
    m_bless.SetName("BLESS");
    auto* status = new TRV_StatusSet;
    status->m_pPrototype = &m_bless;
    m_writer.AddStatusSet(status);
    m_writer.SetEquipmentGenerator("HAND", &m_worn.m_sword);

    m_oldHp = AddNewCapacity(m_character, *m_hp, 3);
    m_oldMp = AddNewCapacity(m_character, *m_mp, 9);
    m_oldBless = NewStatus("BLESS");
    m_character.PutStatus(m_oldBless);
    m_character.PutStatus(NewStatus("CURSE"));
    m_oldInventory = new TRV_Container;
    (void)m_character.SetInventory(m_oldInventory);
    m_gem = NewItem("GEM");
    m_oldInventory->AddContent(m_gem);
    // The gem is referred to twice: the inventory owns it and the slot merely points at it.
    // Replacing the inventory must therefore clear NECK too, or the slot would keep a dangling
    // pointer.
    m_character.PutEquipment(m_gem, "NECK");
    m_robe = NewItem("ROBE");
    // Unlike the gem, the robe lies in no container, so the slot itself holds the ownership.
    TRV_PutOwnedEquipment(m_character, m_robe, "BODY");
  }

  // Members are destroyed in reverse order of declaration. The declarations, the prototype status
  // and the generators come before the writer and the character because those hold pointers to
  // them.
  DeclaredInSpace<TRV_AccomCapaParam> m_hp{"HP"};
  DeclaredInSpace<TRV_AccomCapaParam> m_mp{"MP"};
  TRV_Status m_bless;
  WornGenerators m_worn;
  TRV_PCMakingWriter m_writer;
  TRV_Character m_character;
  TRV_Capacity* m_oldHp;
  TRV_Capacity* m_oldMp;
  TRV_Status* m_oldBless;
  TRV_Container* m_oldInventory;
  TRV_Item* m_gem;
  TRV_Item* m_robe;
};

TEST_F(MakingCharacters, CapacitiesAndStatusesReplaceThoseOfTheSameNameOnly) {
  // The watchers must exist before the call, since both pointers may dangle after it. m_oldMp
  // needs none: it is only compared as an address.
  const Liveness oldHp(m_oldHp), oldBless(m_oldBless);
  EXPECT_EQ(m_writer.MakeCharacter(&m_character, nullptr), 0) << "the empty acceptance formula";
  EXPECT_FALSE(oldHp.Alive());
  EXPECT_EQ(m_character.GetCapacity("HP")->m_nBase, 12);
  EXPECT_EQ(m_character.GetCapacity("MP"), m_oldMp) << "the other capacity stays";
  EXPECT_FALSE(oldBless.Alive());
  ASSERT_NE(m_character.GetStatus("BLESS"), nullptr);
  EXPECT_NE(m_character.GetStatus("BLESS"), &m_bless) << "a copy of the prototype";
  EXPECT_NE(m_character.GetStatus("CURSE"), nullptr);
}

TEST_F(MakingCharacters, TheTemplatesInventoryAndSlotsMoveIntoTheCharacter) {
  m_writer.SetInventoryGenerator(&m_worn.m_pack);
  const Liveness oldInventory(m_oldInventory), gem(m_gem);
  m_writer.MakeCharacter(&m_character, nullptr);
  TRV_Container* pack = m_character.GetInventory();
  EXPECT_EQ(NameOf(pack), "PACK");
  EXPECT_EQ(pack->GetParent(), &m_character);
  EXPECT_EQ(NameOf(pack->GetContent(0)), "COIN");
  EXPECT_FALSE(oldInventory.Alive());
  EXPECT_FALSE(gem.Alive()) << "deleted once, with the old inventory";
  EXPECT_EQ(m_character.GetEquipment("NECK"), nullptr) << "no slot is left pointing into it";
  CObject* sword = m_character.GetEquipment("HAND");
  EXPECT_EQ(NameOf(sword), "SWORD");
  EXPECT_EQ(TRV_SharedCount(sword), 1) << "now the character's slot's own";
  EXPECT_EQ(m_character.GetEquipment("BODY"), m_robe) << "a slot the template lacks stays";
}

TEST_F(MakingCharacters, AReplacedSlotsItemIsDeletedOnlyWhenTheCharacterOwnedIt) {
  enum Held { kInInventory, kOfTheSlot, kElsewhere, kSharedWithAnother };
  // Automatic storage: deleting this item would itself be an error. It is declared outside the
  // loop so that it outlives the character of each row.
  TRV_Item elsewhere;
  const struct {
    Held held;
    bool packToo;  // the template brings an inventory
    bool deleted;
    const char* what;
  } rows[] = {
      {kInInventory, false, true, "in the inventory, worn in two slots"},
      {kInInventory, true, true, "in the inventory, which is replaced"},
      {kOfTheSlot, false, true, "of the slot"},
      {kOfTheSlot, true, true, "of the slot, the inventory replaced"},
      {kElsewhere, false, false, "someone else's"},
      {kElsewhere, true, false, "someone else's, the inventory replaced"},
      {kSharedWithAnother, false, false, "of the slots of this and another creature"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh writer that fills HAND only, so the rows differ just in who owns the dagger and in
    // whether an inventory comes with the template.
    TRV_PCMakingWriter writer;
    writer.SetEquipmentGenerator("HAND", &m_worn.m_sword);
    if (row.packToo) writer.SetInventoryGenerator(&m_worn.m_pack);
    TRV_BattleCreature other;
    TRV_Character character;
    auto* bag = new TRV_Container;
    (void)character.SetInventory(bag);
    TRV_Item* dagger = row.held == kElsewhere ? &elsewhere : NewItem("DAGGER");
    switch (row.held) {
      case kInInventory:
        bag->AddContent(dagger);
        character.PutEquipment(dagger, "HAND");
        // One dagger now has three references: the bag, HAND and LEFT. The template fills only
        // HAND, so LEFT has to be cleared because the dagger is deleted, not because its slot is
        // replaced.
        character.PutEquipment(dagger, "LEFT");
        break;
      case kOfTheSlot:
        TRV_PutOwnedEquipment(character, dagger, "HAND");
        break;
      case kElsewhere:
        character.PutEquipment(dagger, "HAND");
        break;
      case kSharedWithAnother:
        TRV_PutOwnedEquipment(character, dagger, "HAND");
        // The second slot shares the dagger, so replacing it in the first creature may only drop
        // one share: the count ends at 1 and the item lives.
        other.PutEquipment(dagger, "HAND");
        break;
    }
    const Liveness daggerLives(dagger);
    writer.MakeCharacter(&character, nullptr);
    EXPECT_EQ(daggerLives.Alive(), !row.deleted);
    EXPECT_EQ(NameOf(character.GetEquipment("HAND")), "SWORD");
    EXPECT_EQ(character.GetEquipment("LEFT"), nullptr);
    if (!row.packToo) EXPECT_EQ(character.GetInventory()->GetContentCount(), 0) << "taken out before deleting";
    if (row.held == kSharedWithAnother) EXPECT_EQ(TRV_SharedCount(dagger), 1) << "the other creature's now";
    EXPECT_EQ(elsewhere.GetParent(), nullptr);
  }
}

TEST_F(MakingCharacters, TheAcceptanceFormulaReadsTheMadeCharacter) {
  m_writer.m_acceptanceFormula.SetFormula("HP*100+MP");
  // HP is already the template's 12 when the formula runs, and MP is the character's own 9: 12 *
  // 100 + 9 = 1209. With the old HP of 3 it would be 309.
  EXPECT_EQ(m_writer.MakeCharacter(&m_character, nullptr), 1209);
  // The formula is still set here, so the 0 comes from the null character.
  EXPECT_EQ(m_writer.MakeCharacter(nullptr, nullptr), 0);
}

TEST_F(MakingCharacters, TheTemplateDrawsFromTheGivenGeneratorAndTheAcceptanceFormulaFromTheDefault) {
  auto* entry = new TRV_CapacitySet;
  entry->m_pDeclaration = &*m_mp;
  entry->m_valueDice.m_nFaces = 100;
  entry->m_valueDice.m_nDice = 1;
  m_writer.AddCapacitySet(entry);
  // RND*0 forces a draw yet adds nothing, so the result is MP whatever the default generator
  // yields.
  m_writer.m_acceptanceFormula.SetFormula("MP+RND*0");
  // The single 100-faced die takes the 42. The 7 is a spare: a formula drawing from this generator
  // would raise m_draws to 2 without running out of values.
  ScriptedRandom random{42, 7};
  EXPECT_EQ(m_writer.MakeCharacter(&m_character, &random), 42);
  EXPECT_EQ(m_character.GetCapacity("MP")->m_nBase, 42);
  EXPECT_EQ(random.m_draws, 1u) << "the acceptance formula's RND is not drawn from the given generator";
}

}  // namespace
