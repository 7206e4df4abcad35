// TRV_ArrangeParty: the saved formation of theSpace's party (members per row).
#pragma once

#include "platform/afx/CObject.h"
#include "TRVLib/object/TRV_IntArray.h"

class TRV_ArrangeParty : public CObject {
  DECLARE_SERIAL(TRV_ArrangeParty)

 public:
  TRV_ArrangeParty() = default;
  ~TRV_ArrangeParty() override = default;
  // Count, then the two arrays (each its length and raw ints).
  void Serialize(CArchive& ar) override;

  int m_nCount = 0;            // archived; nothing reads it
  TRV_IntArray m_mostPerRow;   // per row, the most members it takes
  TRV_IntArray m_firstPerRow;  // per row, the members it takes first; its length is the row count
};
