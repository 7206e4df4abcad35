// TRV_DayCountArray: month lengths in days with their names (the calendar's months).
#pragma once

#include "platform/afx/CStringArray.h"
#include "TRVLib/object/TRV_IntArray.h"

class TRV_DayCountArray : public TRV_IntArray {
  DECLARE_SERIAL(TRV_DayCountArray)

 public:
  // The 12-month table, grow step 4.
  TRV_DayCountArray();
  ~TRV_DayCountArray() override = default;
  // The day array as TRV_IntArray writes it, then the names as CStringArray writes them.
  // After loading the two may differ in length; only the day array counts months.
  void Serialize(CArchive& ar) override;

  // nIndex must lie inside both arrays.
  void SetMonth(int nIndex, int nDays, const CString& strName);
  // Both arrays to nCount (new days 0); a grow step of -1 keeps the present one.
  void SetSize(INT_PTR nCount, INT_PTR nGrowBy = -1);

  CStringArray m_names;
};
