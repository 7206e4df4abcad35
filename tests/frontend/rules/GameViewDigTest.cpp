// The dig command: the tool order and reach, the two refusals, treasure boxes, the finds
// and their announcements, the note after the first find, and what the map memory keeps.
#include "TurnsTestSupport.h"
#include "game/TRV_RecordField.h"

namespace {

class DigTest : public TurnsTest {
 protected:
  void SetUp() override {
    TurnsTest::SetUp();
    auto* memory = new TRV_RecordField;
    memory->SetSize(5, 4, 0);
    // The view and its game data must point at the same memory object, sized 5 by 4 like the
    // fixture's floor.
    View().m_mapMemory = View().m_data.m_mapMemory = memory;
  }
  // Buries a find under the player's cell and returns a copy to name it by.
  ZQV_Item Bury(int kind, int index, int depth, int grade = 0) {
    Here()->m_items.Add(new ZQV_Item(kind, index, grade, depth));
    // Returned by value because a dig removes the buried item from the cell, while the expected
    // text is built from it afterwards.
    return ZQV_Item(kind, index, grade, depth);
  }
  static std::string Found(const char* sound, const ZQV_Item& item) {
    return std::string("SE{") + sound + ",s}" + std::string(item.GetBaseName()) + "を発見した！";
  }
};

TEST_F(DigTest, TheFirstToolThatReachesDigsAndUsesOneUnit) {
  struct Row {
    DWORD bonus, depth;
    int pickaxe, fuel, acid;
    const char* text;  // the dig's message, or the refusal that becomes current
    int pickaxeAfter, fuelAfter, acidAfter;
    const char* why;
  };
  const char* shovel = "SE{se\\syaberu.ogg}シャベル：さく…さく……【深さ %u 】";
  const char* pickaxe = "SE{se\\pickaxe.ogg}つるはし：ガツン……ざくっ…ざくっ…【深さ %u 】";
  const char* machine = "SE{se\\digger.ogg}掘削機：ドガガガ……がりがりがり……【深さ %u 】";
  const char* acid = "SE{se\\acid.ogg}剛硫酸：しゅごっ、しゅーっ、しゅわわわ……【深さ %u 】";
  // A tool can dig if depth + 1 is at most its reach plus the cell's bonus. The reaches are 2 for
  // the shovel, 3 for the pickaxe, 5 for the machine and 9 for acid. With a bonus of 3 the shovel
  // digs from 4 to 5 and the machine from 7 to 8. At depth 10 the refusal comes whatever the
  // bonus, even one so large that adding a reach to it would wrap round.
  const Row rows[] = {
      {0, 0, 1, 1, 1, shovel, 1, 1, 1, "the shovel first, the others untouched"},
      {0, 1, 0, 0, 0, shovel, 0, 0, 0, "the shovel reaches 2"},
      {0, 2, 2, 1, 1, pickaxe, 1, 1, 1, "the pickaxe reaches 3"},
      {0, 2, 0, 1, 0, machine, 0, 0, 0, "no pickaxe: the machine"},
      {0, 3, 5, 0, 1, acid, 5, 0, 0, "past the pickaxe, no fuel: acid"},
      {0, 8, 0, 0, 1, acid, 0, 0, 0, "acid reaches 9"},
      {3, 4, 0, 0, 0, shovel, 0, 0, 0, "a loosened cell: the shovel reaches 5"},
      {3, 7, 0, 3, 0, machine, 0, 2, 0, "loosened: the machine reaches 8"},
      {3, 9, 0, 0, 2, acid, 0, 0, 1, "loosened: acid to the deepest level"},
      {0, 2, 0, 0, 0, "これより深く掘る手段がありません【現在深さ 2 】", 0, 0, 0, "nothing reaches 3"},
      {0, 9, 9, 9, 0, "これより深く掘る手段がありません【現在深さ 9 】", 9, 9, 0, "only acid reaches 10"},
      {3, 10, 1, 1, 1, "これ以上掘れません！", 1, 1, 1, "the deepest level, tools or not"},
      {0xFFFFFFFFu, 10, 0, 0, 0, "これ以上掘れません！", 0, 0, 0, "a huge bonus changes nothing at 10"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // An old message is planted to tell the two outcomes apart: a dig queues its text and leaves
    // this one alone, while a refusal replaces it and queues nothing.
    view.m_message = "前のメッセージ";
    Here()->m_digDepth = row.depth;
    Here()->m_looseBonus = row.bonus;
    view.m_data.m_pickaxeUses = row.pickaxe;
    view.m_data.m_diggerFuel = row.fuel;
    view.m_data.m_acid = row.acid;
    const LONGLONG turn = view.m_data.m_turn;
    view.m_dirty = 0;
    view.Dig();
    // Compares pointers, not characters. It works because the rows hold the very pointers declared
    // above.
    const bool dug = row.text == shovel || row.text == pickaxe || row.text == machine || row.text == acid;
    EXPECT_EQ(view.m_dirty, 1) << row.why;
    EXPECT_EQ(Here()->m_digDepth, dug ? row.depth + 1 : row.depth) << row.why;
    EXPECT_EQ(view.m_data.m_pickaxeUses, row.pickaxeAfter) << row.why;
    EXPECT_EQ(view.m_data.m_diggerFuel, row.fuelAfter) << row.why;
    EXPECT_EQ(view.m_data.m_acid, row.acidAfter) << row.why;
    if (dug) {
      CString text;
      text.Format(row.text, row.depth + 1);
      EXPECT_EQ(Queue(), Texts{std::string(text)}) << row.why;
      EXPECT_EQ(std::string(view.m_message), "前のメッセージ") << row.why;
      EXPECT_EQ(view.m_data.m_turn, turn + 1) << row.why;
    } else {
      EXPECT_TRUE(Queue().empty()) << row.why;
      EXPECT_EQ(std::string(view.m_message), row.text) << row.why;
      EXPECT_EQ(view.m_data.m_turn, turn) << row.why << ": a refusal costs no turn";
    }
  }
}

TEST_F(DigTest, ATreasureBoxOpensWithItsFindsAndKeepsTheDepth) {
  CGameView& view = View();
  // A tint is set so the test can show that opening the box changes only the cell's kind and not
  // its colour.
  Here()->SetTint(3);
  Here()->SetCellKind(CellTreasureBox);
  Here()->m_digDepth = 0;
  const ZQV_Item jewel = Bury(ZQV_ItemJewel, 2, 0, MakeGrade(ZQV_FormRing, 40));
  // Opening a box does not dig, so the depth stays 0 and only finds at depth 0 come out. This one
  // at depth 1 stays, though the opening still costs a turn.
  Bury(ZQV_ItemJewel, 3, 1);
  const LONGLONG turn = view.m_data.m_turn;
  view.Dig();
  EXPECT_EQ(Queue(), (Texts{"SE{se\\openbox.ogg}宝箱を開けた！", Found("se\\get_jewel.ogg", jewel)}));
  EXPECT_EQ(Here()->GetCellKind(), CellPlain);
  EXPECT_EQ(Here()->GetTint(), 3);
  EXPECT_EQ(Here()->m_digDepth, 0u);
  EXPECT_EQ(Here()->m_items.GetSize(), 1) << "the deeper find stays buried";
  EXPECT_EQ(view.m_data.m_pendingJewels.GetSize(), 1);
  EXPECT_EQ(view.m_data.m_turn, turn + 1);
}

TEST_F(DigTest, FindsReachedAreTakenLastStoredFirstWithTheirSounds) {
  CGameView& view = View();
  // The dig goes from 1 to 2 and takes whatever lies at depth 2 or above, including finds at 0 and
  // 1. The antique at 3 is stored between the others to show that it is skipped without upsetting
  // the order.
  Here()->m_digDepth = 1;
  const ZQV_Item jewel = Bury(ZQV_ItemJewel, 0, 2);
  const ZQV_Item deep = Bury(ZQV_ItemAntique, 1, 3);
  const ZQV_Item antique = Bury(ZQV_ItemAntique, 4, 2, MakeGrade(ZQV_FormSmall, 10));
  const ZQV_Item unique = Bury(ZQV_ItemUnique, 0, 1);
  const ZQV_Item supply = Bury(ZQV_ItemSupply, SupplyBomb, 0);
  // Starting from zero shows that a supply goes straight into its own count, not into a pending
  // list as jewels and antiques do.
  view.m_data.m_bombs = 0;
  view.Dig();
  const char* shovelTo2 = "SE{se\\syaberu.ogg}シャベル：さく…さく……【深さ 2 】";
  EXPECT_EQ(Queue(), (Texts{shovelTo2, Found("se\\get_other.ogg", supply), Found("se\\get_unique.ogg", unique),
                            Found("se\\get_antique.ogg", antique), Found("se\\get_jewel.ogg", jewel)}));
  ASSERT_EQ(Here()->m_items.GetSize(), 1);
  EXPECT_EQ(Here()->m_items.GetItem(0)->m_burialDepth, deep.m_burialDepth);
  EXPECT_EQ(view.m_data.m_pendingJewels.GetSize(), 1);
  EXPECT_EQ(view.m_data.m_pendingAntiques.GetSize(), 1);
  EXPECT_EQ(view.m_data.m_bombs, 1);
}

TEST_F(DigTest, AFindThatCannotBeCarriedIsLostWithAWord) {
  CGameView& view = View();
  // Twenty pending jewels fill the list. The next one is still announced, then thrown away: it
  // goes neither into the list nor back into the ground.
  for (int i = 0; i < 20; ++i) view.m_data.m_pendingJewels.Add(new ZQV_Item(ZQV_ItemJewel, i % 5, 0, 0));
  const ZQV_Item jewel = Bury(ZQV_ItemJewel, 1, 1);
  view.Dig();
  EXPECT_EQ(Queue(), (Texts{"SE{se\\syaberu.ogg}シャベル：さく…さく……【深さ 1 】", Found("se\\get_jewel.ogg", jewel),
                            "しかしこれ以上持てないので捨てた"}));
  EXPECT_EQ(Here()->m_items.GetSize(), 0) << "not left in the ground";
  EXPECT_EQ(view.m_data.m_pendingJewels.GetSize(), 20);
}

TEST_F(DigTest, TheFirstFindNoteComesOnceAfterTheFindAndOnlyWithGuidance) {
  const std::string note =
      "おめでとうございます！\n無事、宝物の一つを手に入れました\n\nこの階にある宝物をできる限り多く集めて、どこかにある"
      "精製機に投入して下さい\n\n宝石や骨董品は、一度精製して別の階でその結果を受け取らない限り、あなたのものにはなり"
      "ません";
  CGameView& view = View();
  Bury(ZQV_ItemJewel, 1, 1);
  view.Dig();
  EXPECT_EQ(Queue().size(), 2u) << "guidance off: no note";
  // With guidance off the note is not marked as shown, so it can still appear at a later find.
  EXPECT_EQ(view.m_data.m_notesShown[NoteFirstFind], 0);

  view.m_data.m_guidance = 1;
  ClearMessages();
  const ZQV_Item first = Bury(ZQV_ItemJewel, 2, 2);
  const ZQV_Item second = Bury(ZQV_ItemJewel, 3, 2);
  view.Dig();
  const Texts queue = Queue();
  // Four texts: the dig, the find stored last, the note, and the other find. The note follows
  // directly after the first find taken, not after the whole dig, and the second find does not
  // repeat it.
  ASSERT_EQ(queue.size(), 4u);
  EXPECT_EQ(queue[1], Found("se\\get_jewel.ogg", second));
  EXPECT_EQ(queue[2], note);
  EXPECT_EQ(queue[3], Found("se\\get_jewel.ogg", first));
  EXPECT_EQ(view.m_data.m_notesShown[NoteFirstFind], 1);
}

TEST_F(DigTest, TheMapMemoryKeepsTheNewDepth) {
  CGameView& view = View();
  Here()->m_digDepth = 1;
  view.Dig();
  // Block (2, 1) is the player's cell. The cast gives null if the block's layer is of another type
  // or missing, so that is checked before the depth is read.
  const auto* memory = dynamic_cast<TRV_DLay*>(view.m_mapMemory->GetBlock(2, 1)->m_lay);
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->m_digDepth, 2u);
}

}  // namespace
