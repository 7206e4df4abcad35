// The player's two bodily needs as commands, eating and relieving himself, and the two
// guards the key dispatcher asks before a command that costs time.
#include "frontend/rules/RuleHelpers.h"
#include "frontend/view/CGameView.h"
#include "game/TRV_DLay.h"

namespace {

constexpr int kMaxHitPoints = 30;
constexpr LONGLONG kFullForTurns = 200;    // a new meal is refused this long after the last
// With the lead below, a meal at turn 1000 sets the urge for 1150, and relief can begin from turn
// 1101.
constexpr LONGLONG kUrgeAfterMeal = 150;
constexpr LONGLONG kUrgeLead = 50;         // relief may begin this many turns before the urge
constexpr int kMealPresses = 9;            // presses after the opening one
constexpr int kReliefPressesFrom = 5;      // 5 to 9
constexpr int kReliefPressesSpread = 5;
constexpr int kDisplayMapAlone = 4;

constexpr const char* kChewing[] = {
    "むしゃむしゃ", "がつがつ", "こりこり", "うまいうまい", "たまんねー",
    "ごくんごくん", "もぐもぐもぐ……", "はむはむっ！", "ばくばく……", "はぐっ！はぐっ！",
};
constexpr const char* kStraining[] = {
    "ぷりぷり", "ぶりり", "ぶばっぶばっ", "うーん……", "ぶぴーぶぴぴぴっ！", "ばりばりっ",
    "ぼとっ…ぼとぼとっ", "ぽろっ、ぽろろっ", "ぴしゃっ！", "ぶしゃっ！", "ぶりぶり",
};
constexpr const char* kSquatting[] = {
    "ズボンを下ろして、かがんだ。",
    "さあ、出そう。",
    "誰も見てないことを祈る……いざ！",
    "詰まっていなければいいのだが。",
};
constexpr const char* kNoUrge[] = {
    "まだトイレには行きたくない。",
    "ウンコ？まだしたくない。",
    "きばっても出そうにない。",
    "今は出ないと思う。",
    "もう少し待とう。もよおしてから改めて……ね。",
};

}  // namespace

// The opening press takes the food and sets m_mealPressesLeft; later presses chew until it reaches
// 0. Returns 1 when a turn was spent, 0 when the meal was refused.
int CGameView::Eat() {
  if (m_data.m_mealPressesLeft <= 0) {
    if (m_data.m_food <= 0) {
      m_messageQueue.Add("食料がない。");
      m_dirty = 1;
      return 0;
    }
    if (TurnsSince(m_data.m_turn, m_data.m_lastMealTurn) < kFullForTurns) {
      m_messageQueue.Add(PickOfTwo("既にお腹が一杯だ。", "まだ食欲が沸かない。"));
      m_dirty = 1;
      return 0;
    }
    m_messageQueue.Add("食料を一つ開けた。うまそうだ。");
    m_data.m_lastMealTurn = m_data.m_turn;
    m_data.m_mealPressesLeft = kMealPresses;
    // An urgeTurn of 0 means none is pending. One already set is kept, so a further meal does not
    // put it off.
    if (m_data.m_urgeTurn == 0) m_data.m_urgeTurn = TurnsAfter(m_data.m_turn, kUrgeAfterMeal);
    --m_data.m_food;
    AdvanceTurn();
    m_dirty = 1;
    return 1;
  }

  --m_data.m_mealPressesLeft;
  m_messageQueue.Add(PickOf(kChewing));
  // The count runs from 8 down to 0 here, so a finished meal heals at 6, 3 and 0: three hit
  // points, capped at kMaxHitPoints.
  if (m_data.m_mealPressesLeft % 3 == 0) {
    m_data.m_hitPoints = m_data.m_hitPoints < kMaxHitPoints ? m_data.m_hitPoints + 1 : kMaxHitPoints;
  }
  if (m_data.m_mealPressesLeft == 0) m_messageQueue.Add(PickOfTwo("はー、うまかった。", "もう、お腹一杯。"));
  AdvanceTurn();
  m_dirty = 1;
  return 1;
}

// Works in presses like Eat, but does not call AdvanceTurn itself. With forced set, relief can
// begin on a cell that is not plain; the result is then 0 although the presses have been set.
int CGameView::Defecate(int forced) {
  TRV_DLay* cell = PlayerCell();
  const bool plainCell = cell && cell->GetCellKind() == CellPlain;

  if (m_data.m_reliefPressesLeft > 0) {
    --m_data.m_reliefPressesLeft;
    m_messageQueue.Add(PickOf(kStraining));
    if (m_data.m_reliefPressesLeft == 0) {
      m_messageQueue.Add(PickOfTwo("はぁ～、すっきり。", "ふー、出た出た。"));
      // Droppings replace the cell's kind, so stairs and other special cells are left as they are.
      if (plainCell) {
        cell->SetCellKind(CellDroppings);
        cell->m_droppingsStamp = m_data.m_turn;
      }
    }
    m_dirty = 1;
    return 1;
  }

  if (m_data.m_urgeTurn > 0 && TurnsSince(m_data.m_turn, m_data.m_urgeTurn) > -kUrgeLead) {
    if (!plainCell && !forced) {
      m_messageQueue.Add("この場所では脱糞できない。");
      m_dirty = 1;
      return 0;
    }
    m_data.m_reliefPressesLeft = kReliefPressesFrom + theRandom.Next() % kReliefPressesSpread;
    m_messageQueue.Add(PickOf(kSquatting));
    // Cleared when relief begins, so that the next meal can set a new urge.
    m_data.m_urgeTurn = 0;
    m_dirty = 1;
    return plainCell ? 1 : 0;
  }

  m_messageQueue.Add(PickOf(kNoUrge));
  m_dirty = 1;
  return 0;
}

// Relief blocks the command, while a meal gives way to it unless keepMeal is set. The food of a
// broken-off meal is not returned, and m_lastMealTurn stays, so the wait for the next meal still
// runs from its start.
int CGameView::CheckNotBusy(int keepMeal) {
  if (m_data.m_reliefPressesLeft > 0) {
    m_messageQueue.Add("排便中です。他の事は出来ません。ひたすらQを押してください。");
    m_dirty = 1;
    return 0;
  }
  if (!keepMeal && m_data.m_mealPressesLeft > 0) {
    m_data.m_mealPressesLeft = 0;
    m_messageQueue.Add("食事が中断されました。");
    m_dirty = 1;
  }
  return 1;
}

bool CGameView::CheckDisplayModeAllowsAction() {
  if (m_data.m_displayMode != kDisplayMapAlone) return true;
  m_messageQueue.Add("行動できません。TAB又はF9で表示を切り替えて下さい");
  m_dirty = 1;
  return false;
}
