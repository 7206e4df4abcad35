// The screen painters that DrawScreen chooses between. Until each screen is drawn in full it
// leaves the back buffer black; the town and the maze already carry the message box, which
// the town draws first (alone, when a message is current) and the maze last.
#include "frontend/CGameView.h"

void CGameView::DrawTreasureList(const CRect&) {}

void CGameView::DrawMaze(const CRect& rect) { DrawMessageBox(rect); }
