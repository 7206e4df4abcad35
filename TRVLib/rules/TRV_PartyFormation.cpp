// TRV_PartyFormation: the forward and backward passes over the members of a party.
#include "TRVLib/rules/TRV_PartyFormation.h"

#include "TRVLib/rules/TRV_ArrangeParty.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// A row beyond the end of a shorter array counts as 0, so it takes no members from that array.
int Entry(const TRV_IntArray& counts, int row) {
  return row < counts.GetSize() ? counts[row] : 0;
}

}  // namespace

// Example: first counts 2, 1, most counts 3, 2, five members A to E taking part, and C in row 1
// beforehand. Going forward, A and B fill row 0, C closes it, C and D take row 1, and E is left
// over. Going backward, E and D take row 1, and C, B and A take row 0.
void ArrangeFormation(TRV_Party& party, const TRV_ArrangeParty& formation) {
  const int n = static_cast<int>(party.m_members.GetSize());
  const int rows = static_cast<int>(formation.m_firstPerRow.GetSize());
  if (rows == 0) return;
  auto member = [&party](int i) { return static_cast<TRV_PartyMember*>(party.m_members[i]); };
  auto takesPart = [&member](int i) { return member(i)->m_nPosition == 1; };

  int i = 0;
  for (int r = 0; r < rows && i < n; ++r) {
    int k = 0;
    for (; k < Entry(formation.m_firstPerRow, r) && i < n; ++i) {
      if (takesPart(i)) {
        member(i)->m_nRow = r;
        ++k;
      }
    }
    while (k < Entry(formation.m_mostPerRow, r) && i < n) {
      if (takesPart(i)) {
        // Here m_nRow is still the row from before the call. Leaving without advancing i offers
        // the member to the next row first.
        if (member(i)->m_nRow > r) break;  // the row closes; this member waits for a later one
        member(i)->m_nRow = r;
        ++k;
      }
      ++i;
    }
  }
  bool leftOver = false;
  for (; i < n; ++i) {
    if (!takesPart(i)) continue;
    member(i)->m_nRow = rows - 1;
    leftOver = true;
  }
  // When everyone found a place, the forward result stands.
  if (!leftOver) return;

  int j = n - 1;
  for (int r = rows - 1; r >= 0 && j >= 0; --r) {
    int k = 0;
    for (; k < Entry(formation.m_firstPerRow, r) && j >= 0; --j) {
      if (takesPart(j)) {
        member(j)->m_nRow = r;
        ++k;
      }
    }
    while (k < Entry(formation.m_mostPerRow, r) && j >= 0) {
      if (takesPart(j)) {
        // This compares with the row the forward pass gave, in mirror image: a member placed
        // further forward closes the row. Members not reached before the rows run out keep their
        // forward rows.
        if (member(j)->m_nRow < r) break;
        member(j)->m_nRow = r;
        ++k;
      }
      --j;
    }
  }
}

void ArrangeWorldFormation() {
  if (theSpace.m_party != nullptr && theSpace.m_arrangement != nullptr)
    ArrangeFormation(*theSpace.m_party, *theSpace.m_arrangement);
}
