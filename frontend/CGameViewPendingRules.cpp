// Combat and the supplies: the rules behind these keys and answers are not built yet, so each
// does nothing (Charge lets every step through).
#include "frontend/CGameView.h"

void CGameView::AskAirGuard() {}

void CGameView::AskSetBomb() {}

void CGameView::AskSetBirdLime() {}

void CGameView::AskCurtainDoor() {}

void CGameView::AskThrowGrenade() {}

void CGameView::AskPassJelly() {}

void CGameView::AskCurtainWall() {}

void CGameView::BuryDroppings() {}

void CGameView::TeleportToMark() {}

void CGameView::CarryOutSupplyAnswer(int) {}
