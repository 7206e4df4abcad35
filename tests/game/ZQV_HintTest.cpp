// Tests of ZQV_Hint's sentences, its archive form and the hint array's lookups.
#include <gtest/gtest.h>

#include <memory>

#include "game/TRV_RecordField.h"
#include "game/ZQV_HintArray.h"
#include "game/ZQV_Item.h"
#include "GameTestSupport.h"

namespace {

// Checks the Japanese sentence a hint yields, its bytes in an archive, and the searches of an
// array of hints. MakeHint builds the hints on the heap; the text tests hold each one in a
// unique_ptr, while the array test hands them to the array and doesn't delete them itself. Floor
// and number are stored from 0 and printed from 1. The number can also carry ZQV_HintDoneMark,
// which the text and the searches ignore but the archive keeps.
ZQV_Hint* MakeHint(int kind, int number, int floor, int value = 0, int x = 0, int y = 0) {
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = kind;
  hint->m_number = number;
  hint->m_floor = floor;
  hint->m_value = value;
  hint->m_x = x;
  hint->m_y = y;
  return hint;
}

// Rows are filled by position, so the fields must stay in the order of MakeHint's parameters.
struct TextCase {
  int kind, number, floor, value, x, y;
  const char* text;
};

// A value outside a kind's choices still gives a sentence: kind 2 with value 4 leaves the
// direction word blank, and kind 5 with 7 or -1 drops the whole clause. An unknown kind, 10 or -1,
// gives an empty string. In kind 3 the parity of x and y picks the words, so x 7 and y 10 read as
// odd and even.
TEST(ZQV_HintTest, SentenceOfEveryKind) {
  const TextCase cases[] = {
      {0, 0, 2, 0, 3, 7, "地下 3 階の 1 番目の埋蔵品は、東西 3 ブロック、南北 7 ブロックの位置にある。ゆめゆめ疑うことなかれ。"},
      {0, 13, 0, 0, 11, 0, "地下 1 階の 14 番目の埋蔵品は、東西 11 ブロック、南北 0 ブロックの位置にある。とにかく掘っとけ。"},
      {2, 0, 0, 1, 0, 0, "地下 1 階の 1 番目の埋蔵品は、北東のどこかにあるらしい。少しでもお役に立てたかな？"},
      {2, 0, 0, 3, 0, 0, "地下 1 階の 1 番目の埋蔵品は、南西のどこかにあるらしい。少しでもお役に立てたかな？"},
      {2, 0, 0, 4, 0, 0, "地下 1 階の 1 番目の埋蔵品は、のどこかにあるらしい。少しでもお役に立てたかな？"},
      {3, 0, 0, 0, 4, 5,
       "地下 1 階の 1 番目の埋蔵品は、東西偶数ブロック、南北奇数ブロックのラインにあるらしい。この情報だけではきつかろう。無理しなくてもよいぞ。"},
      {3, 2, 1, 0, 7, 10,
       "地下 2 階の 3 番目の埋蔵品は、東西奇数ブロック、南北偶数ブロックのラインにあるらしい。これだけで分かるか？分からんだろう。せいぜいもがくがいい。"},
      {4, 0, 0, 6, 0, 0, "地下 1 階の 1 番目の埋蔵品は、 6 の深さにあるらしい。はっはっは！お前には見つかるまい！"},
      {5, 0, 0, 2, 0, 0, "地下 1 階の 1 番目の埋蔵品は、２つの扉で囲まれているらしい。わずかな情報だが…、私も陰ながら応援している。"},
      {5, 0, 0, 7, 0, 0, "地下 1 階の 1 番目の埋蔵品らしい。わずかな情報だが…、私も陰ながら応援している。"},
      {5, 0, 0, -1, 0, 0, "地下 1 階の 1 番目の埋蔵品らしい。わずかな情報だが…、私も陰ながら応援している。"},
      {6, 0, 0, 5, 0, 0,
       "地下 1 階の 1 番目の埋蔵品は、前後を壁に囲まれているらしい。これだけで分かるか？分からんだろう。せいぜいもがくがいい。"},
      {6, 0, 0, 0, 0, 0,
       "地下 1 階の 1 番目の埋蔵品の周囲には、道が無いらしい。これだけで分かるか？分からんだろう。せいぜいもがくがいい。"},
      {6, 0, 0, 7, 0, 0, "地下 1 階の 1 番目の埋蔵品らしい。これだけで分かるか？分からんだろう。せいぜいもがくがいい。"},
      {7, 0, 0, 0, 0, 0, "地下 1 階の 1 番目の埋蔵品は、この位置にあるらしい。まずは、周囲の風景から確認した方がいいだろう。"},
      {8, 0, 0, 0, 0, 0, "地下 1 階の 1 番目の埋蔵品は、この色の地面にあるらしい。人類みな兄弟、私に掘れたのだからお前にも掘れる。"},
      {9, 0, 0, 0, 0, 0, "地下 1 階の 1 番目の埋蔵品は、宝箱に入っているらしい。こんなもの、ヒントでも何でもないか？そうか……"},
      {10, 0, 0, 0, 0, 0, ""},
      {-1, 0, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ZQV_Hint> hint(MakeHint(c.kind, c.number, c.floor, c.value, c.x, c.y));
    EXPECT_EQ(hint->GetText(), CString(c.text)) << "kind " << c.kind << " value " << c.value;
  }
}

struct CategoryCase {
  int itemKind, itemIndex, grade;
  const char* word;
};

// For antiques the index picks the word in a cycle of four: 8 gives word 0, 6 gives word 2 and 11
// gives word 3. For jewels the form inside the grade decides, and the index plays no part. Kinds
// without a word leave a gap in the sentence instead of emptying it.
TEST(ZQV_HintTest, CategoryWordByItemKind) {
  const CategoryCase cases[] = {
      {ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRing, 1), "指輪"},
      {ZQV_ItemJewel, 3, MakeGrade(ZQV_FormNecklace, 0), "首飾り"},
      {ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRough, 2), "宝石"},
      {ZQV_ItemAntique, 8, 0, "壷"},
      {ZQV_ItemAntique, 1, 0, "楽器"},
      {ZQV_ItemAntique, 6, 0, "絵画"},
      {ZQV_ItemAntique, 11, 0, "彫刻"},
      {ZQV_ItemUnique, 0, 0, "希少品"},
      {ZQV_ItemWeapon, 1, 0, "武器"},
      {ZQV_ItemBow, 1, 0, "飛び道具"},
      {ZQV_ItemDigger, 0, 0, "掘る道具"},
      {ZQV_ItemSupply, 2, 0, "何かの道具"},
      {ZQV_ItemArmour, 0, 0, "鎧"},
      {ZQV_ItemNone, 0, 0, ""},
      {12, 0, 0, ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ZQV_Hint> hint(MakeHint(ZQV_HintCategory, 0, 0));
    hint->m_itemKind = c.itemKind;
    hint->m_itemIndex = c.itemIndex;
    hint->m_grade = c.grade;
    EXPECT_EQ(hint->GetText(), CString("地下 1 階の 1 番目の埋蔵品は、") + c.word + "らしい。他にも似たようなヒントを見かけたか？")
        << "item kind " << c.itemKind;
  }
}

TEST(ZQV_HintTest, DoneMarkDoesNotChangeTheSentence) {
  for (int kind = 0; kind < ZQV_HintKindCount; ++kind) {
    std::unique_ptr<ZQV_Hint> plain(MakeHint(kind, 5, 3, 1, 2, 2));
    // The mark is joined to the number as unsigned and cast back, since m_number is an int.
    std::unique_ptr<ZQV_Hint> done(MakeHint(kind, static_cast<int>(5u | ZQV_HintDoneMark), 3, 1, 2, 2));
    EXPECT_EQ(done->GetText(), plain->GetText()) << "kind " << kind;
    EXPECT_EQ(done->GetNumber(), 5);
  }
}

// The floor takes part in choosing the closing remark: kind 7 with all else equal ends differently
// on floor -5 than on floor 0 in the table above. Number -1 prints the same 2147483648 as
// 0x7FFFFFFF, because the mark is stripped before one is added, whereas floor -5 prints as a
// signed -4.
TEST(ZQV_HintTest, RemarksStayInTheTablesForAnyNumberOrFloor) {
  const TextCase cases[] = {
      {0, 0x7FFFFFFF, 0, 0, 1, 1, "地下 1 階の 2147483648 番目の埋蔵品は、東西 1 ブロック、南北 1 ブロックの位置にある。当然掘りに行くよな？"},
      {9, -1, -5, 0, 0, 0, "地下 -4 階の 2147483648 番目の埋蔵品は、宝箱に入っているらしい。＄１を笑うものは＄１に泣く。心して探しなさい。"},
      {7, 0, -5, 0, 0, 0, "地下 -4 階の 1 番目の埋蔵品は、この位置にあるらしい。手がかりはこれだけなのだが、ご理解いただけるだろうか。"},
      {3, 0, -5, 0, 0, 0, "地下 -4 階の 1 番目の埋蔵品は、東西偶数ブロック、南北偶数ブロックのラインにあるらしい。探せ。とにかく探すべし。"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ZQV_Hint> hint(MakeHint(c.kind, c.number, c.floor, c.value, c.x, c.y));
    EXPECT_EQ(hint->GetText(), CString(c.text)) << "kind " << c.kind << " floor " << c.floor;
  }
  // A remainder of a negative number is negative in C++, so negative floors would show a remark
  // index that falls before its table. The two extremes also strain the step from stored to
  // printed floor.
  for (int floor : {INT32_MIN, -1000000, -2, -1, 0x7FFFFFFF}) {
    for (int kind = 0; kind < ZQV_HintKindCount; ++kind) {
      std::unique_ptr<ZQV_Hint> hint(MakeHint(kind, -1, floor));
      EXPECT_FALSE(hint->GetText().IsEmpty()) << "kind " << kind << " floor " << floor;
    }
  }
}

TEST(ZQV_HintTest, ArchiveFormAndSmallMap) {
  std::unique_ptr<ZQV_Hint> hint(MakeHint(ZQV_HintPlace, static_cast<int>(4u | ZQV_HintDoneMark), 2, 9, 3, 4));
  hint->m_itemKind = ZQV_ItemJewel;
  hint->m_itemIndex = 6;
  hint->m_grade = MakeGrade(1, 2);
  auto* map = new TRV_RecordField;
  map->SetSize(5, 5, -3);
  hint->SetSmallMap(map);

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // Clearing the map makes the hint write a null object, so the size check below can count exact
    // bytes.
    hint->SetSmallMap(nullptr);  // the nine ints alone first
    hint->Serialize(ar);
    // Close flushes the archive's buffer into the file, which must happen before GetData is read.
    ar.Close();
  }
  std::vector<int> ints = game_test::Ints(file.GetData());
  // Cuts off whatever the two tag bytes may have added after the nine ints.
  ints.resize(9);
  // Order in the archive: number with its mark, kind, item kind, item index, grade, x, y, floor,
  // value. Nearly all the values differ, so two swapped fields would show. Changing this order
  // makes existing archives unreadable.
  EXPECT_EQ(ints, (std::vector<int>{static_cast<int>(4u | ZQV_HintDoneMark), ZQV_HintPlace, ZQV_ItemJewel, 6,
                                    0x01000002, 3, 4, 2, 9}));
  EXPECT_EQ(file.GetData().size(), 9u * 4 + 2) << "then the null tag";

  // The earlier map was given up by SetSmallMap(nullptr), so the round trip needs a new one.
  map = new TRV_RecordField;
  map->SetSize(5, 5, -3);
  hint->SetSmallMap(map);
  std::unique_ptr<ZQV_Hint> back(game_test::RoundTripObject(hint.get()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetText(), hint->GetText());
  ASSERT_NE(back->m_smallMap, nullptr);
  EXPECT_TRUE(back->m_smallMap->IsKindOf(RUNTIME_CLASS(TRV_RecordField)));
  EXPECT_EQ(back->m_smallMap->GetWidth(), 5);
  EXPECT_EQ(back->m_smallMap->m_floorNumber, -3);
}

// The map is read back as an object of a stated class, so another serializable class in its place
// must raise an archive exception and leave the pointer null, with no half-loaded object behind
// it.
TEST(ZQV_HintTest, SmallMapOfAnotherClassIsDamage) {
  std::unique_ptr<ZQV_Hint> hint(MakeHint(ZQV_HintPlace, 0, 0));
  std::vector<BYTE> bytes = SerializedBytes(*hint);
  bytes.resize(bytes.size() - 2);  // drop the null tag, write an item in its place
  CMemFile file;
  // Leaves the file position at the end, so the archive opened next appends the item after the
  // nine ints.
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  {
    CArchive ar(&file, CArchive::store);
    ZQV_Item item;
    ar.WriteObject(&item);
    ar.Close();
  }
  ZQV_Hint loaded;
  EXPECT_THROW(LoadSerialized(loaded, file.GetData()), CArchiveException);
  EXPECT_EQ(loaded.m_smallMap, nullptr);
}

// FindHint takes the floor first and the number second, the reverse of MakeHint. Entries 1 and 2
// share floor 2 and number 7 and differ in the mark, so the answer 1 shows that the first match
// wins and that the mark counts on neither side of the comparison. A miss gives -1.
TEST(ZQV_HintArrayTest, LookupsIgnoreTheDoneMark) {
  ZQV_HintArray hints;
  hints.Add(MakeHint(0, 3, 0));
  hints.Add(MakeHint(1, static_cast<int>(7u | ZQV_HintDoneMark), 2));
  hints.Add(MakeHint(2, 7, 2));
  hints.Add(MakeHint(0, 9, 4));
  EXPECT_EQ(hints.FindHint(2, 7), 1);
  EXPECT_EQ(hints.FindHint(2, static_cast<int>(7u | ZQV_HintDoneMark)), 1);
  EXPECT_EQ(hints.FindHint(0, 7), -1);
  EXPECT_EQ(hints.FindHint(4, 9), 3);
  // The entry found first carries the mark, yet the number comes back as a plain 7.
  EXPECT_EQ(hints.FindNumberOnFloor(2), 7);
  EXPECT_EQ(hints.FindNumberOnFloor(1), -1);

  std::unique_ptr<ZQV_HintArray> back(game_test::RoundTripObject(&hints));
  ASSERT_EQ(back->GetSize(), 4);
  EXPECT_EQ(back->GetHint(1)->m_number, static_cast<int>(7u | ZQV_HintDoneMark));
  hints.RemoveAll();
  EXPECT_EQ(hints.GetSize(), 0);
}

}  // namespace
