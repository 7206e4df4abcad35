// The remote players' server on real loopback sockets: version check, login, names, joins,
// the turn token, floor occupants and the sweep.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/frontend/channel/ChannelTestSupport.h"

namespace {

// Plays remote players against the channel server over loopback sockets and compares the bytes
// they receive with messages written out by hand. A channel has to pass the version check, then
// the login, and only then may it send names, token requests and floor occupants. Each test sends
// through a player, reads the answer, and then looks at the server's channel, which has handled
// the message by that time. What a player receives stays in order until it is read, so every
// announcement has to be read before the next answer can be checked.
std::vector<BYTE> VersionCheck(DWORD first, DWORD second) {
  std::vector<BYTE> bytes = {0x01, 0x00};
  for (DWORD v : {first, second})
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(v >> shift));
  return bytes;
}

// The four bytes of a DWORD as they travel, lowest first: 1 becomes 01 00 00 00.
std::vector<BYTE> Dword(DWORD v) {
  return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 24)};
}

// Reads the whole file unchanged in binary mode; a file that cannot be opened gives an empty
// result.
std::vector<BYTE> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ChannelServerTest, VersionCheckAcceptsOnlyTheProtocolsValuesAndOnlyWhileWaitingForIt) {
  struct Row {
    const char* what;
    DWORD first, second;
    DWORD reply;
    int state;
  } rows[] = {
      {"both values wrong", 0, 0, 0, ChannelAwaitingVersion},
      {"second value wrong", ChannelCheckValueA, ChannelCheckValueB + 1, 0, ChannelAwaitingVersion},
      {"values swapped", ChannelCheckValueB, ChannelCheckValueA, 0, ChannelAwaitingVersion},
      {"the protocol's values", ChannelCheckValueA, ChannelCheckValueB, 1, ChannelVersionAccepted},
  };
  // One connection serves all rows. A wrong check is answered with 0 and leaves the channel
  // waiting, so the accepted row has to come last.
  LoopbackPlayer& player = Connect();
  ASSERT_NE(Channel(0), nullptr);
  EXPECT_EQ(Channel(0)->m_state, ChannelAwaitingVersion) << "an accepted connection waits for the version";
  for (const Row& row : rows) {
    player.Send(VersionCheck(row.first, row.second));
    EXPECT_EQ(player.Receive(4), Dword(row.reply)) << row.what;
    EXPECT_EQ(Channel(0)->m_state, row.state) << row.what;
  }

  // These are the values just accepted, so it is the channel's state that makes them fail now.
  player.Send(VersionCheck(ChannelCheckValueA, ChannelCheckValueB));
  EXPECT_TRUE(player.WaitClosed()) << "a second version check fails the channel";
  EXPECT_EQ(Channel(0)->m_state, ChannelReplaced) << "and the sweep replaced it";
}

TEST_F(ChannelServerTest, LoginNeedsTheAccessWordAndNoWordLetsAnyoneIn) {
  LoopbackPlayer& player = Connect();
  player.Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << CString(kAccessWord); });
  EXPECT_TRUE(player.WaitClosed()) << "a login before the version check fails the channel";

  LoopbackPlayer& second = Connect();
  second.Send(VersionCheck(ChannelCheckValueA, ChannelCheckValueB));
  ASSERT_EQ(second.ReceiveDword(), 1u);
  const int index = 0;  // the slot the sweep freed
  ASSERT_EQ(Channel(index)->m_state, ChannelVersionAccepted);
  // Near misses: another last letter, one letter less, one more, no word at all and capitals. Each
  // is answered with 0 and leaves the channel open for another try, unlike a message sent in the
  // wrong state, which closes it.
  for (const char* wrong : {"鍵wore", "鍵wor", "鍵word!", "", "鍵WORD"}) {
    second.Send([wrong](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << CString(wrong); });
    EXPECT_EQ(second.ReceiveDword(), 0u) << wrong;
    EXPECT_EQ(Channel(index)->m_state, ChannelVersionAccepted) << wrong;
  }
  second.Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << CString(kAccessWord); });
  EXPECT_EQ(second.ReceiveDword(), 1u);
  EXPECT_EQ(Channel(index)->m_state, ChannelLoggedIn);

  // The empty word the third player sends equals the server's word, so a plain comparison would
  // let him in. An empty access word has to be refused on its own account.
  m_server->SetAccessWord("");
  LoopbackPlayer& third = Connect();
  third.Send(VersionCheck(ChannelCheckValueA, ChannelCheckValueB));
  ASSERT_EQ(third.ReceiveDword(), 1u);
  third.Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << CString(""); });
  EXPECT_EQ(third.ReceiveDword(), 0u) << "an empty access word lets nobody in, not even with an empty word";
}

TEST_F(ChannelServerTest, JoinIsAnnouncedToThoseAlreadyLoggedInOnly) {
  // Connects before the others, so it is there for all three joins.
  LoopbackPlayer& waiting = Connect();  // connected, never logged in
  std::vector<LoopbackPlayer*> players = LogInPlayers(3);  // checks the announcements
  EXPECT_TRUE(waiting.ReceiveAll().empty()) << "a channel that is not logged in hears nothing";
  // The last to log in has no later join to hear of, so anything he received would be about
  // himself.
  EXPECT_TRUE(players[2]->ReceiveAll().empty()) << "nobody is told of himself";
}

// The limit counts CP932 bytes and never splits a character. Nine kana are 18 bytes and are cut to
// eight, exactly 16. The letter a and eight kana are 17 bytes, and a cut at 16 would halve the
// last kana, so 15 bytes remain.
TEST_F(ChannelServerTest, NameChangesAreCutToSixteenBytesAndSentToTheOthers) {
  std::vector<LoopbackPlayer*> players = LogInPlayers(3);
  struct Row {
    const char* sent;
    std::vector<BYTE> stored;  // CP932, derived by hand
  } rows[] = {
      {"たろうtaro", {0x82, 0xBD, 0x82, 0xEB, 0x82, 0xA4, 0x74, 0x61, 0x72, 0x6F}},
      {"あいうえおかきくけ", {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0x82, 0xA6, 0x82, 0xA8, 0x82, 0xA9, 0x82, 0xAB,
                             0x82, 0xAD}},
      {"aあいうえおかきく", {0x61, 0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0x82, 0xA6, 0x82, 0xA8, 0x82, 0xA9, 0x82, 0xAB}},
  };
  for (const Row& row : rows) {
    players[1]->Send([&row](CArchive& ar) { ar << static_cast<WORD>(ChannelSetName) << CString(row.sent); });
    // The announcement is type 6, the sender's channel index 1, one length byte and the name. The
    // first row gives 06 00 01 00 0A and ten bytes.
    std::vector<BYTE> expected = {0x06, 0x00, 0x01, 0x00, static_cast<BYTE>(row.stored.size())};
    expected.insert(expected.end(), row.stored.begin(), row.stored.end());
    EXPECT_EQ(players[0]->Receive(expected.size()), expected) << row.sent;
    EXPECT_EQ(players[2]->Receive(expected.size()), expected) << row.sent;
    EXPECT_TRUE(players[1]->ReceiveAll(50).empty()) << "the sender is not told";
  }
  EXPECT_EQ(Channel(1)->m_name, "aあいうえおかき") << "cut before the character that would pass 16 bytes";

  players[1]->Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelSetName) << CString(""); });
  EXPECT_TRUE(players[0]->ReceiveAll().empty()) << "an empty name changes nothing";
  EXPECT_EQ(Channel(1)->m_name, "aあいうえおかき");
  EXPECT_EQ(Channel(1)->m_state, ChannelLoggedIn);
}

TEST_F(ChannelServerTest, MessageSentByteByByteIsHandledOnceWhole) {
  std::vector<LoopbackPlayer*> players = LogInPlayers(2);
  // Only builds the bytes; the loop below sends them one at a time.
  const std::vector<BYTE> message = players[0]->Message(
      [](CArchive& ar) { ar << static_cast<WORD>(ChannelSetName) << CString("たろう"); });
  // Stops one short of the end, so the message stays incomplete until the last byte is sent on its
  // own.
  for (std::size_t i = 0; i + 1 < message.size(); ++i) {
    players[0]->Send({message[i]});
    EXPECT_EQ(Channel(0)->m_state, ChannelLoggedIn) << "waiting after byte " << i;
  }
  EXPECT_TRUE(players[1]->ReceiveAll(50).empty()) << "nothing is relayed before the last byte";
  players[0]->Send({message.back()});
  // 11 bytes: 2 of type, 2 of sender index, 1 of length and 6 for three kana. Receiving them once
  // shows that the pieces were joined into a single message.
  EXPECT_EQ(players[1]->Receive(11), (std::vector<BYTE>{0x06, 0x00, 0x00, 0x00, 0x06, 0x82, 0xBD, 0x82, 0xEB, 0x82, 0xA4}));
  EXPECT_EQ(Channel(0)->m_name, "たろう");
}

// The front of the queue is the token's holder and the rest wait in the order they asked. A grant
// sends 1, at once when the token is free and otherwise when the player's turn comes. A waiting
// player gets no answer meanwhile, while the holder asking again gets 0.
TEST_F(ChannelServerTest, TokenGoesToThePlayersInTheOrderTheyAskedAndPassesOnWhenTheHolderDrops) {
  std::vector<LoopbackPlayer*> p = LogInPlayers(3);
  // Token messages are a type without content, and their types fit into the low byte.
  auto send = [](LoopbackPlayer* player, WORD type) { player->Send({static_cast<BYTE>(type), 0x00}); };

  send(p[0], ChannelTokenRequest);
  EXPECT_EQ(p[0]->ReceiveDword(), 1u) << "nobody held it: granted at once";
  send(p[1], ChannelTokenRequest);
  send(p[2], ChannelTokenRequest);
  send(p[2], ChannelTokenRequest);  // a second request keeps its place
  EXPECT_TRUE(p[1]->ReceiveAll(50).empty() && p[2]->ReceiveAll(50).empty()) << "the others wait";
  send(p[0], ChannelTokenRequest);
  EXPECT_EQ(p[0]->ReceiveDword(), 0u) << "the holder asking again";
  // The repeated requests of players 2 and 0 have added no entries.
  EXPECT_EQ(m_server->GetTokenQueue(), (std::deque<int>{0, 1, 2}));

  send(p[1], ChannelTokenRelease);  // not the holder: nothing
  EXPECT_EQ(m_server->GetTokenQueue(), (std::deque<int>{0, 1, 2}));
  send(p[0], ChannelTokenRelease);
  EXPECT_EQ(p[1]->ReceiveDword(), 1u) << "the next in line gets it";
  EXPECT_EQ(Channel(0)->m_tokenFlag, 0);
  EXPECT_EQ(Channel(1)->m_tokenFlag, 1);
  EXPECT_TRUE(p[2]->ReceiveAll(50).empty());

  // Destroying the player closes its socket, and p[1] must not be used from here on. The server
  // notices the loss while the events are pumped.
  m_players[1].reset();  // the holder drops
  PumpGameEvents(50);
  EXPECT_EQ(p[2]->Receive(4), Dword(1)) << "the token passes on";
  // Player 2 keeps his index although channel 1 before him was replaced.
  EXPECT_EQ(p[2]->Receive(4), (std::vector<BYTE>{0x16, 0x00, 0x02, 0x00})) << "then the sweep's message";
  EXPECT_EQ(p[0]->Receive(4), (std::vector<BYTE>{0x16, 0x00, 0x00, 0x00}));
  // The queue was 1, 2 after the first release, and the dropped holder has left it.
  EXPECT_EQ(m_server->GetTokenQueue(), (std::deque<int>{2}));
  EXPECT_EQ(Channel(1)->m_state, ChannelReplaced);
  EXPECT_EQ(Channel(1)->m_tokenFlag, 0);

  send(p[2], ChannelTokenRelease);
  EXPECT_TRUE(m_server->GetTokenQueue().empty());
  send(p[0], ChannelTokenRequest);
  EXPECT_EQ(p[0]->ReceiveDword(), 1u) << "free again";
}

TEST_F(ChannelServerTest, FloorOccupantsGoIntoTheCachedFloorAndToTheOthersAndNoFileChanges) {
  std::vector<LoopbackPlayer*> p = LogInPlayers(3);
  TRV_FieldFloor* cached = m_server->GetFloor(0);
  ASSERT_NE(cached, nullptr);
  const int w = cached->GetWidth(), h = cached->GetHeight();
  // The files are read before anything is sent, for the comparison at the end.
  const std::vector<BYTE> baseBefore = FileBytes("data/base.dat");
  const std::vector<BYTE> floorBefore = FileBytes("data/0/1.dat");

  // One entry per cell in row order; a null entry is sent as an empty cell.
  std::vector<std::unique_ptr<ZQV_Enemy>> sent(static_cast<std::size_t>(w * h));
  // The first cell, the last cell and the second cell of the second row. On a floor 10 wide the
  // index 11 gives x = 1, y = 1.
  for (int i : {0, w * h - 1, w + 1}) {
    auto enemy = std::make_unique<ZQV_Enemy>();
    enemy->m_position.Set(i % w, i / w, HeadingEast);
    // Gives kinds from 3 to 22, whatever the size of the floor.
    enemy->m_monsterKind = 3 + i % 20;
    // The cell's own index serves as a mark, by which the cached floor is checked cell by cell
    // below.
    enemy->m_damage = i;
    sent[static_cast<std::size_t>(i)] = std::move(enemy);
  }
  // A channel's archives remember classes from one message to the next. An archive made afresh
  // lacks that memory, so only the type of the second relay is checked.
  for (int round = 0; round < 2; ++round) {  // the second names its class by index only
    p[0]->Send([&](CArchive& ar) {
      ar << static_cast<WORD>(ChannelFloorOccupants) << static_cast<DWORD>(0);
      for (const auto& enemy : sent) ar.WriteObject(enemy.get());
    });
    for (LoopbackPlayer* other : {p[1], p[2]}) {
      // Takes whatever arrives, since the length depends on how the objects are written.
      const std::vector<BYTE> bytes = other->ReceiveAll();
      ASSERT_GE(bytes.size(), 2u) << round;
      EXPECT_EQ(bytes[0], 0x0F);
      EXPECT_EQ(bytes[1], 0x00);
      if (round == 0) {  // a fresh archive reads the first relay whole
        // The objects start right after the 2-byte type, as the relay does not repeat the floor
        // number. The file reads from bytes, which has to outlive it.
        CMemFile file(bytes.data() + 2, static_cast<UINT>(bytes.size() - 2));
        CArchive in(&file, CArchive::load);
        for (std::size_t i = 0; i < sent.size(); ++i) {
          // The object read belongs to the caller; an empty cell gives null.
          std::unique_ptr<ZQV_Enemy> got(in.ReadOwned<ZQV_Enemy>());
          ASSERT_EQ(got != nullptr, sent[i] != nullptr) << "cell " << i;
          if (got) {
            EXPECT_EQ(got->m_position.m_x, sent[i]->m_position.m_x);
            EXPECT_EQ(got->m_monsterKind, sent[i]->m_monsterKind);
            EXPECT_EQ(got->m_damage, sent[i]->m_damage);
          }
        }
        EXPECT_EQ(in.GetBytesLeft(), 0u) << "one object per cell and nothing else";
      }
    }
    EXPECT_TRUE(p[0]->ReceiveAll(50).empty()) << "the sender is not told";
  }

  // The cached floor was filled in place, so the pointer taken at the start is still good for the
  // checks below.
  ASSERT_EQ(m_server->GetFloor(0), cached);
  for (int i = 0; i < w * h; ++i) {
    const auto* cell = static_cast<TRV_DLay*>(cached->GetBlockAt(i)->m_lay);
    ASSERT_EQ(cell->m_enemy != nullptr, sent[static_cast<std::size_t>(i)] != nullptr) << "cell " << i;
    if (cell->m_enemy) EXPECT_EQ(cell->m_enemy->m_damage, i);
  }
  EXPECT_EQ(View().m_floor, nullptr) << "the player, in town, walks no floor";
  EXPECT_EQ(FileBytes("data/base.dat"), baseBefore);
  EXPECT_EQ(FileBytes("data/0/1.dat"), floorBefore) << "the cached floor is never written back";
  EXPECT_EQ(Channel(0)->m_state, ChannelLoggedIn);
}

TEST_F(ChannelServerTest, SweepReplacesFailedChannelsAndTellsEachLoggedInPlayerItsIndex) {
  std::vector<LoopbackPlayer*> p = LogInPlayers(4);
  // Two channels fail at nearly the same time, with channels 0 and 2 still logged in beside them.
  p[1]->Send({0x02, 0x00});  // unknown
  p[3]->Send({0x63, 0x00});
  EXPECT_TRUE(p[1]->WaitClosed());
  EXPECT_TRUE(p[3]->WaitClosed());
  for (int i : {1, 3}) EXPECT_EQ(Channel(i)->m_state, ChannelReplaced) << i;
  // One sweep may replace both channels, or two sweeps one each. A player therefore gets 4 or 8
  // bytes, and the test checks the first message and that the length is a multiple of 4.
  const std::vector<BYTE> first = p[0]->ReceiveAll();
  const std::vector<BYTE> third = p[2]->ReceiveAll();
  ASSERT_GE(first.size(), 4u);
  ASSERT_GE(third.size(), 4u);
  EXPECT_EQ(std::vector<BYTE>(first.begin(), first.begin() + 4), (std::vector<BYTE>{0x16, 0x00, 0x00, 0x00}));
  EXPECT_EQ(std::vector<BYTE>(third.begin(), third.begin() + 4), (std::vector<BYTE>{0x16, 0x00, 0x02, 0x00}));
  EXPECT_EQ(first.size() % 4, 0u) << "nothing but message 22, once per sweep";

  LoopbackPlayer& again = Connect();
  EXPECT_TRUE(again.LogIn(kAccessWord));
  // Channels 1 and 3 are both free, and the lower one is taken.
  EXPECT_EQ(Channel(1)->m_state, ChannelLoggedIn) << "a new connection takes the freed slot";
  // The count includes replaced channels, so taking a freed slot leaves it at 4.
  EXPECT_EQ(m_server->GetChannelCount(), 4);
}

TEST_F(ChannelServerTest, ConnectionsBeyondTheTableAreClosedAtOnce) {
  // A connection takes up a slot before any version check or login, so connecting alone fills the
  // table.
  for (int i = 0; i < CChannelServer::kMaxChannels; ++i) Connect();
  EXPECT_EQ(m_server->GetChannelCount(), CChannelServer::kMaxChannels);
  LoopbackPlayer& extra = Connect();
  EXPECT_TRUE(extra.WaitClosed());
  EXPECT_EQ(m_server->GetChannelCount(), CChannelServer::kMaxChannels);
  // The first player has been waiting for his version check since before the table was full.
  m_players.front()->Send(VersionCheck(ChannelCheckValueA, ChannelCheckValueB));
  EXPECT_EQ(m_players.front()->ReceiveDword(), 1u) << "the others go on";
}

}  // namespace
