// Bad input from one remote player fails only that player's channel: the others go on.
#include "game/ZQV_Item.h"
#include "game/ZQV_MonsterKind.h"
#include "tests/frontend/channel/ChannelTestSupport.h"

namespace {

// One message of the victim's, written for a floor of w x h cells.
using BadMessage = std::function<void(CArchive& ar, int w, int h)>;

// The flags are set by position, so a row lists them up to the last one that differs from its
// default: true, false, true means logged in, sent in one piece, then the end of sending.
struct BadInputRow {
  const char* what;
  BadMessage write;
  bool loggedIn = true;    // sent after the login, else right after the version check
  bool bytewise = false;   // one byte at a time, the game's loop running between them
  bool thenEnd = false;    // the victim stops sending
  bool relayed = false;    // a whole message came first and was relayed
};

// The head of a floor message, a 2-byte type and a 4-byte floor number. One object per cell has to
// follow.
void Occupants(CArchive& ar, DWORD floor) { ar << static_cast<WORD>(ChannelFloorOccupants) << floor; }

// A zero WORD is how an archive writes a null object, so each one stands for an empty cell and
// takes 2 bytes.
void Nulls(CArchive& ar, int n) {
  for (int i = 0; i < n; ++i) ar << static_cast<WORD>(0);
}

// Writes the position and kind unchecked, which lets the rows place a monster off the floor or
// give it an unknown kind.
void Enemy(CArchive& ar, int x, int y, int kind) {
  ZQV_Enemy enemy;
  enemy.m_position.Set(x, y, HeadingNorth);
  enemy.m_monsterKind = kind;
  ar.WriteObject(&enemy);
}

void Raw(CArchive& ar, std::initializer_list<BYTE> bytes) {
  for (BYTE b : bytes) ar << b;
}

const BadInputRow kRows[] = {
    {"an unknown type", [](CArchive& ar, int, int) { ar << static_cast<WORD>(2); }},
    {"a type only players are sent", [](CArchive& ar, int, int) { ar << static_cast<WORD>(ChannelNameChanged) << static_cast<WORD>(0) << CString("x"); }},
    {"a name whose length no message can hold",
     [](CArchive& ar, int, int) { Raw(ar, {0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); }},
    {"a name longer than the input bound",
     [](CArchive& ar, int, int) { Raw(ar, {0x05, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x02, 0x00, 'a', 'b'}); }},
    {"a name that just overfills the input buffer", [](CArchive& ar, int, int) {
       // FF and then FF FF lead to a 4-byte length in the archive's string format; 00 00 01 00,
       // lowest byte first, is 0x10000.
       Raw(ar, {0x05, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00});  // 65536 bytes
       // The nine bytes before the letters carry the message past ChannelInputLimit.
       for (UINT i = 0; i < ChannelInputLimit; ++i) ar << static_cast<BYTE>('a');
     }},
    {"a UTF-16 name", [](CArchive& ar, int, int) { Raw(ar, {0x05, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00}); }},
    {"a name cut short, sent byte by byte, then the end",
     [](CArchive& ar, int, int) { Raw(ar, {0x05, 0x00, 0x05, 'a', 'b'}); }, true, true, true},
    {"a name before the login", [](CArchive& ar, int, int) { ar << static_cast<WORD>(ChannelSetName) << CString("x"); },
     false},
    {"a version check after the login",
     [](CArchive& ar, int, int) { ar << static_cast<WORD>(ChannelVersionCheck) << ChannelCheckValueA << ChannelCheckValueB; }},
    {"a second login", [](CArchive& ar, int, int) { ar << static_cast<WORD>(ChannelLogin) << CString(kAccessWord); }},
    {"a token request before the login", [](CArchive& ar, int, int) { ar << static_cast<WORD>(ChannelTokenRequest); },
     false},
    {"a floor past the deepest", [](CArchive& ar, int w, int h) { Occupants(ar, 1); Nulls(ar, w * h); }},
    {"floor 0xFFFFFFFF", [](CArchive& ar, int, int) { Occupants(ar, 0xFFFFFFFFu); }},
    {"one cell short, then the end", [](CArchive& ar, int w, int h) { Occupants(ar, 0); Nulls(ar, w * h - 1); },
     true, false, true},
    {"one object more than the floor has cells", [](CArchive& ar, int w, int h) { Occupants(ar, 0); Nulls(ar, w * h + 1); },
     true, false, false, true},
    {"a foreign class", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       ZQV_Item item;
       ar.WriteObject(&item);
       // The item fills one cell, so the object count is right and only the class is wrong.
       Nulls(ar, w * h - 1);
     }},
    {"a class nobody registered", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       // FF FF announces a new class, 01 00 is its schema, 0B 00 the length of the name, and the
       // 11 letters follow.
       Raw(ar, {0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00, 'Z', 'Q', 'V', '_', 'N', 'o', 't', 'h', 'i', 'n', 'g'});
       Nulls(ar, w * h - 1);
     }},
    {"a back-reference to the monster of the first cell", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       Enemy(ar, 0, 0, 1);
       ar << static_cast<WORD>(2);  // object index 2: class 1, then the first monster
       // The monster and the reference to it take two cells. Read as written, they would put one
       // object into both.
       Nulls(ar, w * h - 2);
     }},
    {"a monster outside the floor", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       // Columns run from 0 to w - 1, so x = w is the first one past the right edge.
       Enemy(ar, w, 0, 1);
       Nulls(ar, w * h - 1);
     }},
    {"a monster at a negative y", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       Enemy(ar, 0, -1, 1);
       Nulls(ar, w * h - 1);
     }},
    {"an unknown monster kind", [](CArchive& ar, int w, int h) {
       Occupants(ar, 0);
       Enemy(ar, 0, 0, MonsterKindCount);
       Nulls(ar, w * h - 1);
     }},
};

class ChannelBadInputTest : public ChannelServerTest, public testing::WithParamInterface<BadInputRow> {};

// The bystander takes channel 0 and the turn token before the victim on channel 1 sends the row's
// message. The test then checks that the victim is closed and swept, that the floor stays empty,
// and that the bystander keeps its login, its token and its service.
TEST_P(ChannelBadInputTest, FailsOnlyTheSendersChannel) {
  const BadInputRow& row = GetParam();
  std::vector<LoopbackPlayer*> players = LogInPlayers(1);
  LoopbackPlayer& bystander = *players[0];
  LoopbackPlayer& victim = Connect();
  const int victimIndex = 1;
  if (row.loggedIn) {
    ASSERT_TRUE(victim.LogIn(kAccessWord));
    // The join message has to be read here, or its 7 bytes would stand in front of the sweep's
    // message below. A victim that has not logged in causes none.
    EXPECT_EQ(bystander.Receive(7).size(), 7u) << "the victim's join";
  } else {
    victim.Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelVersionCheck) << ChannelCheckValueA << ChannelCheckValueB; });
    ASSERT_EQ(victim.ReceiveDword(), 1u);
  }
  TRV_FieldFloor* floor = m_server->GetFloor(0);
  ASSERT_NE(floor, nullptr);
  const int w = floor->GetWidth(), h = floor->GetHeight();
  bystander.Send({ChannelTokenRequest, 0x00});
  ASSERT_EQ(bystander.ReceiveDword(), 1u);

  victim.Send([&](CArchive& ar) { row.write(ar, w, h); }, row.bytewise);
  if (row.thenEnd) {
    // Without the end of sending, a partial message is no error: the channel keeps its state until
    // more bytes or the end arrive.
    EXPECT_EQ(Channel(victimIndex)->m_state, row.loggedIn ? ChannelLoggedIn : ChannelVersionAccepted)
        << "an unfinished message waits";
    victim.EndSending();
  }
  EXPECT_TRUE(victim.WaitClosed()) << row.what;
  if (row.relayed) {
    // The first w * h nulls make a whole message, relayed as a 2-byte type and 2 bytes per cell:
    // 14 bytes for a floor of 3 x 2. The null left over is then read as the start of another
    // message.
    EXPECT_EQ(bystander.Receive(static_cast<std::size_t>(2 + 2 * w * h)).size(), static_cast<std::size_t>(2 + 2 * w * h));
  }
  EXPECT_EQ(Channel(victimIndex)->m_state, ChannelReplaced) << row.what;
  EXPECT_EQ(bystander.Receive(4), (std::vector<BYTE>{0x16, 0x00, 0x00, 0x00})) << row.what << ": the sweep";
  // The monsters that came before the bad part of a message must not have been put on the floor
  // either.
  for (int i = 0; i < w * h; ++i) {
    EXPECT_EQ(static_cast<TRV_DLay*>(floor->GetBlockAt(i)->m_lay)->m_enemy, nullptr) << row.what << ": cell " << i;
  }

  EXPECT_EQ(Channel(0)->m_state, ChannelLoggedIn) << row.what;
  EXPECT_EQ(Channel(0)->m_tokenFlag, 1) << row.what << ": the bystander keeps the token";
  bystander.Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelSetName) << CString("ok"); });
  bystander.Send({ChannelTokenRequest, 0x00});
  // The answer is 0 because the bystander already holds the token. It also shows that the name
  // sent before it has been handled, so the name can be checked next.
  EXPECT_EQ(bystander.ReceiveDword(), 0u) << row.what << ": still served";
  EXPECT_EQ(Channel(0)->m_name, "ok") << row.what;
}

// Tests are named by row number, since the descriptions hold spaces and commas that a test name
// may not have.
INSTANTIATE_TEST_SUITE_P(Rows, ChannelBadInputTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<BadInputRow>& info) { return "Row" + std::to_string(info.index); });

}  // namespace
