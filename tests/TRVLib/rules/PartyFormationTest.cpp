// Tests of arranging a party's rows by formations that have no rows or arrays of unequal length.
#include <gtest/gtest.h>

#include <vector>

#include "TRVLib/rules/TRV_ArrangeParty.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyFormation.h"
#include "TRVLib/rules/TRV_PartyMember.h"

namespace {

// The two arrays may differ in length, and the shorter one must not be read past its end.
TEST(PartyFormation, RowsMissingFromEitherArrayTakeNobody) {
  struct Row {
    const char* what;
    std::vector<int> first, most;
    std::vector<int> rowsBefore, rowsAfter;
  };
  // In the second case the first row takes one member and the other two land in row 1. With
  // negative counts row 0 takes nobody, so both members end in row 1, one by its count and one as
  // the remainder.
  const Row rows[] = {
      {"no rows: nothing changes", {}, {3}, {4, 5}, {4, 5}},
      {"most per row shorter than first per row", {1, 2}, {}, {0, 0, 0}, {0, 1, 1}},
      {"most per row longer: the rest go to the last row", {1}, {2, 9, 9}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"negative counts take nobody", {-1, 1}, {-5, 1}, {0, 0}, {1, 1}},
  };
  for (const Row& row : rows) {
    TRV_ArrangeParty formation;
    for (int n : row.first) formation.m_firstPerRow.Add(n);
    for (int n : row.most) formation.m_mostPerRow.Add(n);
    TRV_Party party;
    for (int before : row.rowsBefore) {
      auto* member = new TRV_PartyMember;
      member->m_nPosition = 1;
      // Starting rows 4 and 5 match no row a formation could assign here, so leaving them
      // unchanged is visible.
      member->m_nRow = before;
      party.AddContent(member);
    }
    ArrangeFormation(party, formation);
    std::vector<int> after;
    for (INT_PTR i = 0; i < party.m_members.GetSize(); ++i)
      after.push_back(static_cast<TRV_PartyMember*>(party.m_members[i])->m_nRow);
    EXPECT_EQ(after, row.rowsAfter) << row.what;
  }
}

}  // namespace
