// The fixture of the channel tests: a game view with a server listening on the loopback address.
#pragma once

#include <memory>
#include <vector>

#include "frontend/channel/CChannelServer.h"
#include "frontend/channel/ZQV_Channel.h"
#include "tests/frontend/channel/LoopbackPlayer.h"
#include "tests/frontend/GameViewTestSupport.h"

inline const char kAccessWord[] = "鍵word";

class ChannelServerTest : public GameViewTest {
 protected:
  void SetUp() override {
    GameViewTest::SetUp();
    CGameView& view = View();
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), nullptr, AFX_IDW_PANE_FIRST));
    m_server = new CChannelServer(&view, &view.m_data);
    view.m_channelServer = m_server;
    m_server->SetAccessWord(kAccessWord);
    ASSERT_TRUE(m_server->Listen("127.0.0.1", 0));
    ASSERT_NE(m_server->GetPort(), 0u);
  }
  void TearDown() override {
    m_players.clear();
    PumpGameEvents(10);
    GameViewTest::TearDown();  // the view deletes the server and its channels
  }

  LoopbackPlayer& Connect() {
    m_players.push_back(std::make_unique<LoopbackPlayer>(m_server->GetPort()));
    EXPECT_TRUE(m_players.back()->Connected());
    return *m_players.back();
  }
  // n players logged in one after another, each told of those who came after it (message
  // 10, with the empty name a channel has at its login), so nothing is left to read.
  std::vector<LoopbackPlayer*> LogInPlayers(int n) {
    std::vector<LoopbackPlayer*> players;
    for (int i = 0; i < n; ++i) {
      LoopbackPlayer& player = Connect();
      EXPECT_TRUE(player.LogIn(kAccessWord)) << "player " << i;
      PumpGameEvents(20);  // the posted join announcement
      for (LoopbackPlayer* earlier : players) {
        const std::vector<BYTE> joined = earlier->Receive(7);
        EXPECT_EQ(joined, (std::vector<BYTE>{0x0A, 0x00, static_cast<BYTE>(ChannelIndexOf(player)), 0, 0, 0, 0x00}));
      }
      players.push_back(&player);
    }
    return players;
  }
  // The index of the newest channel that took a connection (they are taken in turn).
  int ChannelIndexOf(const LoopbackPlayer& player) const {
    for (std::size_t i = 0; i < m_players.size(); ++i) {
      if (m_players[i].get() == &player) return static_cast<int>(i);
    }
    return -1;
  }
  ZQV_Channel* Channel(int index) const { return m_server->GetChannel(index); }

  CChannelServer* m_server = nullptr;  // owned by the view
  std::vector<std::unique_ptr<LoopbackPlayer>> m_players;
};
