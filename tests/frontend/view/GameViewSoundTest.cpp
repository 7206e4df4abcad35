// The message queue with its sound tags, the rotation of the effect channels and the choice
// of the background music.
#include "tests/frontend/GameViewTestSupport.h"

namespace {

// Three queued texts cover the cases: a tag with the S flag, a tag without flags, and "Se" without
// braces, which counts as plain text. A message is taken only while m_message is empty, so the
// test empties it by hand between takes.
TEST_F(GameViewTest, TakingAMessagePlaysItsTagAndShowsOnlyTheText) {
  CGameView& view = View();
  // A start in an empty folder queues its own guidance, which would be taken before these texts.
  view.m_messageQueue.RemoveAll();
  view.m_messageQueue.Add("se{se\\gas.ogg,S}ガスだ！");
  view.m_messageQueue.Add("SE{se\\hit1.ogg}当たった");
  view.m_messageQueue.Add("Se 中括弧なし");

  // The rotation is static and outlives a view, so the test compares against the channel found
  // here instead of a fixed number.
  const int channel = CGameView::NextEffectChannel();
  view.TakeNextMessage();
  EXPECT_EQ(view.m_message, "ガスだ！");
  EXPECT_EQ(view.m_musicPaused, 1) << "the pause flag holds the music";
  EXPECT_NE(CGameView::NextEffectChannel(), channel) << "an effect channel was used";

  view.TakeNextMessage();
  EXPECT_EQ(view.m_message, "ガスだ！") << "nothing is taken while a message is current";
  EXPECT_EQ(view.m_messageQueue.GetSize(), 2);

  view.m_message.Empty();
  view.TakeNextMessage();
  EXPECT_EQ(view.m_message, "当たった");
  view.ResumeMusic();
  EXPECT_EQ(view.m_musicPaused, 0);

  view.m_message.Empty();
  const int before = CGameView::NextEffectChannel();
  view.TakeNextMessage();
  EXPECT_EQ(view.m_message, "Se 中括弧なし");
  EXPECT_EQ(CGameView::NextEffectChannel(), before) << "a text without a tag plays nothing";

  view.m_message.Empty();
  view.TakeNextMessage();
  EXPECT_TRUE(view.m_message.IsEmpty()) << "an empty queue leaves no message";
}

TEST_F(GameViewTest, EffectsRotateThroughChannelsTwoToFifteen) {
  CGameView& view = View();
  // Brings the rotation to channel 2 from wherever earlier tests left it. From channel 3 that
  // takes 13 effects; the bound of 14 ends the loop if the rotation never gets there.
  for (int i = 0; i < 14 && CGameView::NextEffectChannel() != SoundChannelFirstEffect; ++i) {
    view.PlaySoundEffect("se\\none.ogg", 0);
  }
  ASSERT_EQ(CGameView::NextEffectChannel(), SoundChannelFirstEffect);
  // Fifteen effects go once round the 14 channels and one further: n = 0 expects 2, n = 13 expects
  // 15, n = 14 expects 2 again.
  for (int n = 0; n < 15; ++n) {
    EXPECT_EQ(CGameView::NextEffectChannel(), n < 14 ? 2 + n : 2) << "effect " << n + 1;
    view.PlaySoundEffect("se\\none.ogg", 0);
  }
  EXPECT_EQ(view.m_musicPaused, 0) << "no effect asked for a pause";
}

struct BgmRow {
  int width, height, floorIndex, enemies;
  const char* expected;
  const char* why;
};

TEST_F(GameViewTest, TheMusicFollowsThePlaceTheFloorAndItsMonsters) {
  // A monster count at or above the threshold picks a "lot" track. Below it, a floor whose shorter
  // side is over 8 plays m_small if it has a monster; otherwise the parity of the floor number
  // decides. The index counts from 0, so index 2 is floor 3 and odd.
  const BgmRow rows[] = {
      {5, 5, 0, 0, "bgm\\odd.ogg", "floor 1 without monsters"},
      {5, 5, 1, 0, "bgm\\even.ogg", "floor 2 without monsters"},
      {5, 5, 0, 1, "bgm\\s_lot.ogg", "5 x 5: threshold 2 x 4 / 5 = 1"},
      {8, 12, 2, 2, "bgm\\odd.ogg", "8 x 12 is small: threshold 2 x 16 / 5 = 6, quiet is the parity"},
      {8, 12, 3, 6, "bgm\\s_lot.ogg", "small and busy"},
      {12, 12, 0, 1, "bgm\\m_small.ogg", "12 x 12 with one monster"},
      {12, 12, 0, 8, "bgm\\m_small.ogg", "threshold 2 x 24 / 5 = 9"},
      {12, 12, 0, 9, "bgm\\m_lot.ogg", "at the threshold"},
      {12, 12, 1, 0, "bgm\\even.ogg", "a large floor without monsters plays the parity music"},
      {9, 20, 4, 3, "bgm\\m_small.ogg", "min(9, 20) > 8"},
  };
  CGameView& view = View();
  EXPECT_EQ(view.m_bgmName, "bgm\\town.ogg") << "the start in town";
  for (const BgmRow& row : rows) {
    AddEnemies(PutOnFloor(view, row.width, row.height, row.floorIndex), row.enemies);
    view.SelectBgm();
    EXPECT_EQ(view.m_bgmName, row.expected) << row.why;
  }
  // The view and its data point to the same floor, so it is deleted once and both pointers are
  // cleared before the next choice.
  delete view.m_floor;
  view.m_floor = view.m_data.m_floor = nullptr;
  view.m_data.m_currentFloor = TownFloor;
  view.SelectBgm();
  EXPECT_EQ(view.m_bgmName, "bgm\\town.ogg") << "back in town";
}

TEST_F(GameViewTest, TheSameMusicKeepsRunningAndANewChoiceRestartsChannelZero) {
  std::filesystem::copy(GRAVELORN_SOURCE_DIR "/assets/bgm", "bgm");
  m_view = std::make_unique<CGameView>();  // made again where the music files are
  CGameView& view = View();
  ASSERT_TRUE(view.m_sound.IsPlaying(SoundChannelMusic)) << "the town music plays from the start";
  // Stopping the channel by hand makes a restart visible: if SelectBgm started the unchanged name
  // again, the channel would be playing.
  view.m_sound.Stop(SoundChannelMusic);
  view.SelectBgm();
  EXPECT_FALSE(view.m_sound.IsPlaying(SoundChannelMusic)) << "the same name is not started again";

  PutOnFloor(view, 5, 5, 0);
  view.SelectBgm();
  EXPECT_EQ(view.m_bgmName, "bgm\\odd.ogg");
  EXPECT_TRUE(view.m_sound.IsPlaying(SoundChannelMusic));
}

}  // namespace
