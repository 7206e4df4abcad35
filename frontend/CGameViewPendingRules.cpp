// Combat: the rules behind these keys are not built yet, so each does nothing (Charge lets
// every step through).
#include "frontend/CGameView.h"

int CGameView::Charge() { return 1; }

void CGameView::UseBow() {}
