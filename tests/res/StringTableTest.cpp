// The string table: its numbers, the exact texts, the reserved entries and LoadString.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/Cp932.h"
#include "res/StringTable.h"

namespace {

// Checks the string table through the two ways into it: LoadString, which fetches a text by
// number, and StringTableIds, which lists the numbers held. The fixture installs the table before
// each test and sets a null one afterwards, so each test starts from a fresh installation. Some
// tests compare texts, whole or by their two ends, with literals; others build the expected list
// of numbers here and compare it with the table's. The last two cover numbers that must fail to
// load and the trip of each text through CP932 and back.
class StringTableTest : public testing::Test {
 protected:
  void SetUp() override { InstallStringTable(); }
  void TearDown() override { AfxSetStringTable(nullptr); }

  // A failed load is recorded with its number but does not stop the test, so the loops of the
  // callers go on to the remaining numbers.
  static std::string Load(UINT id) {
    CString text;
    EXPECT_TRUE(text.LoadString(id)) << id;
    return text.Str();
  }
};

struct WholeText {
  UINT id;
  const char* text;
  const char* why;
};

TEST_F(StringTableTest, ShortTextsAreExact) {
  const WholeText rows[] = {
      {128, "Gravelorn", "the frame's title string"},
      {142, "メイズ", "a structure explanation that is only a name"},
      {145, "ランダム複合型", "the last structure explanation"},
      {162, "重爆弾", "an item description that is only a name"},
      {163, "木っ端微塵場宇弾", "the odd spelling is kept"},
      {166, "睡眠薬", "name only"},
      {171, "分身くん", "name only"},
      {173, "探知機", "name only"},
      {197, "ですアックス", "the weapon text differs from the weapon's name"},
      {201, "エクス仮あー", "odd spelling kept"},
      {215, "アイス棒", "the bow text differs from the bow's name"},
      {221, "ハイパーランサー", "the last bow text"},
      {184, "[1] 宿泊 ( $2000 )\n[2] 食事 ( $200 )\n[3] 病院 ( $2000 )\n[4] 公衆トイレ ( $0 )\n[0] 戻る",
       "the rest facility menu with its line breaks"},
      {251, "新しいフロアにはモンスターが潜んでいるようです\n見掛けたら、正面に立ってスペースキーで攻撃してみて下さい",
       "a guidance note of the floor switches"},
  };
  // The comparison is byte by byte, so full-width and half-width forms of the same letter count as
  // different.
  for (const WholeText& row : rows) EXPECT_EQ(Load(row.id), row.text) << row.id << ": " << row.why;
}

struct Ends {
  UINT id;
  const char* begins;
  const char* ends;
};

TEST_F(StringTableTest, LongTextsBeginAndEndAsGiven) {
  const Ends rows[] = {
      {129, "● 上キー及びテンキーの８\n　前に進みます\n\n", "名声を少し失います\n"},
      {130, "● ゲームの保存と終了\n\n", "（この仕様は、将来変更になる可能性があります）"},
      {139, "　おめでとうございます！\n", "あなたはこの精製機を使用しますか？ ( Y/N )"},
      {151, "　最終階の下に、迷路を追加します。\n\n", "最終階層に迷路を追加しますか？ ( Y/N )"},
      {159, "● Ｚキー\n　足元の地面を掘ります\n\n", "各アイテムの説明を確認して下さい。"},
      {181, "[1] 食料 ( $300 )\n", "[9] 手榴弾 ( $2500 )\n[0] 戻る"},
      {183, "[1] 休憩施設利用\n", "F1キーでゲームの説明が表示されます"},
      {192, "近接武器。\n\n刀身が短く", "反撃可能。壊れない。"},
      {242, "迷路は基本的に、", "用意しておくことをお勧めします。"},
      {243, "体力がだいぶ減ってきました。\n", "街に戻って病院を利用する手もあります"},
      {246, "はじめまして！\nＺＱＶをプレイして頂きありがとうございます。\n\n", "集めることができるでしょうか…？"},
      {247, "初期の資金は $15000 です。\n\n", "Ｆ１キーを押して確認します。"},
      {250, "Ｆ７キーで、", "何か得をすることがあるかもしれません。\n"},
      {254, "なお、この誘導メッセージは", "チェックボックスを解除して下さい。"},
      {259, "● 迷路内での正面視点表示の枠内で、", "閉じることができないものと考えて下さい"},
  };
  for (const Ends& row : rows) {
    std::string text = Load(row.id);
    // Searching backwards from position 0 can match only at 0, which makes this a test for a
    // prefix. The 60 in the message counts bytes, so the excerpt may break off inside a Japanese
    // character.
    EXPECT_EQ(text.rfind(row.begins, 0), 0u) << row.id << " begins: " << text.substr(0, 60);
    // Guards the subtraction below: with a text shorter than its expected end, the unsigned
    // difference would wrap round and substr would throw.
    ASSERT_GE(text.size(), std::string(row.ends).size()) << row.id;
    EXPECT_EQ(text.substr(text.size() - std::string(row.ends).size()), row.ends) << row.id << " ends";
  }
}

// Every number the table holds has its text compared whole: the given texts, the title, and
// the placeholder of the reserved numbers.
TEST_F(StringTableTest, EveryTextIsWhole) {
  // Each GIVEN(id, text) entry of the included file expands to one row, so the macro has to be
  // defined before the include.
  static const WholeText kGiven[] = {
#define GIVEN(id, text) {id, text, "as given"},
#include "StringTableTexts.inc"
#undef GIVEN
  };
  std::map<UINT, std::string> want;
  for (const WholeText& row : kGiven) want[row.id] = row.text;
  want[128] = "Gravelorn";
  // Both ends of a range belong to it: 146 to 150 gives five entries.
  for (auto [from, to] : {std::pair{146u, 150u}, {174u, 180u}, {185u, 191u}, {255u, 258u}}) {
    for (UINT id = from; id <= to; ++id) want[id] = "予備";
  }
  // The map yields its keys in ascending order, so the comparison also requires StringTableIds to
  // list them in that order, each once.
  std::vector<UINT> wantIds;
  for (const auto& [id, text] : want) wantIds.push_back(id);
  EXPECT_EQ(StringTableIds(), wantIds) << "numbers without a given text, or given texts missing";
  for (const auto& [id, text] : want) EXPECT_EQ(Load(id), text) << id;
}

TEST_F(StringTableTest, HoldsExactlyTheGivenNumbers) {
  // With the ranges below this comes to 1 + 56 + 18 + 10 + 18 = 103 numbers. They are appended in
  // ascending order because the vectors are compared position by position.
  std::vector<UINT> expected = {128};
  auto range = [&expected](UINT from, UINT to) {
    for (UINT id = from; id <= to; ++id) expected.push_back(id);
  };
  range(129, 184);  // help, refiner, structures, reserved, add-floor, items, menus
  range(185, 202);  // reserved, weapon texts
  range(212, 221);  // bow texts
  range(242, 259);  // guidance, reserved, the last help page
  EXPECT_EQ(StringTableIds(), expected);
}

TEST_F(StringTableTest, ReservedNumbersHoldOnlyThePlaceholder) {
  // These are the same four ranges as in EveryTextIsWhole; a reserved number that receives a real
  // text has to leave both lists.
  for (auto [from, to] : {std::pair{146u, 150u}, {174u, 180u}, {185u, 191u}, {255u, 258u}}) {
    for (UINT id = from; id <= to; ++id) EXPECT_EQ(Load(id), "予備") << id;
  }
}

TEST_F(StringTableTest, AbsentNumbersLoadNothing) {
  // Most of these sit right beside a run of held numbers: 127 before 128, 203 and 211 at the ends
  // of one gap, 222 and 241 at the ends of the next, and 260 after 259.
  for (UINT id : {0u, 100u, 127u, 203u, 211u, 222u, 241u, 260u, 0xFFFFFFFFu}) {
    // The string starts with content so that finding it empty shows the failed load cleared it.
    CString text = "left over";
    EXPECT_FALSE(text.LoadString(id)) << id;
    EXPECT_TRUE(text.IsEmpty()) << id;
  }
}

TEST_F(StringTableTest, EveryTextSurvivesTheJapaneseCodePage) {
  // The numbers come from the table itself, so an added text is covered without a change here.
  for (UINT id : StringTableIds()) {
    std::string text = Load(id);
    EXPECT_EQ(text.find('\\'), std::string::npos) << id << ": an escape was written literally";
    EXPECT_EQ(afx::Cp932ToUtf8(afx::Utf8ToCp932(text)), text) << id << " holds a character CP932 lacks";
  }
}

}  // namespace
