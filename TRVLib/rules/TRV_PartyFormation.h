// TRV_PartyFormation: arranging the rows of a party's members by a formation record.
#pragma once

class TRV_ArrangeParty;
class TRV_Party;

// Only members whose position is 1 are placed; the others keep their rows.  A forward
// pass fills each row with the members it takes first, then with more up to its most,
// closing the row early at a member already placed further back; members left over go
// to the last row, and then a backward pass fills the rows again from the last member.
// A formation without rows changes nothing.
void ArrangeFormation(TRV_Party& party, const TRV_ArrangeParty& formation);

// ArrangeFormation of theSpace's party by theSpace's formation, when both exist.
void ArrangeWorldFormation();
