// The refiner's candidate mazes: how many are offered, their parameters, labels, price and list line.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

class TRV_FieldFloor;
class ZQV_FloorCreator;
struct ZQV_MonsterKind;

// The most candidates the maze choice builds at once.
inline constexpr int MaxMazeCandidates = 20;
// The candidate that is always the 5 x 5 beginner floor, free of charge.
inline constexpr int BeginnerCandidate = 3;
// Candidates are built at most this many cells wide and high.
inline constexpr int MaxCandidateSide = 12;

// How many candidates a player with that deepest floor and fame is offered; 4 to 20 (a
// negative fame takes candidates away down to the beginner floor).
int MazeCandidateCount(int deepestFloor, int fame);

// Derives candidate `index` from the last maze into `candidate` (a default-constructed
// creator), drawing from theRandom in the fixed order of each kind of candidate, and ends
// with the floor number, the return-point draw and the cut to 12 x 12. The floor is not
// built here.
void DeriveMazeCandidate(int index, const ZQV_FloorCreator& lastMaze, int fame, ZQV_FloorCreator& candidate);

// 40, 30, 25, 20, 15 or 10: how dangerous a standing monster of that kind makes a floor.
int MonsterDangerRating(const ZQV_MonsterKind& kind);

// The price in dollars of a candidate built as `floor` (every cell holding a TRV_DLay;
// other cells are skipped). 0 when the candidate's variety flag is 0. Candidates 0 to 2
// are a tenth cheaper.
LONGLONG MazeCandidatePrice(int index, const ZQV_FloorCreator& candidate, const TRV_FieldFloor& floor);

// "小規模", "中規模", "大規模" or "巨大  " by the number of cells.
CString MazeSizeLabel(int cells);
// "入門", "初級", "中級" or "上級" by the enemy density and class; above 225 cells always "上級".
CString MazeDifficultyLabel(const ZQV_FloorCreator& candidate, int cells);

// The list line of candidate `index`: number, size, difficulty and price, then the
// return-point mark, the second most valuable plain jewel when there are three or more,
// the antique, necklace and ring marks, and the most common monster kind when more than
// four of it stand on the floor.
CString MazeCandidateLine(int index, const ZQV_FloorCreator& candidate, const TRV_FieldFloor& floor);
