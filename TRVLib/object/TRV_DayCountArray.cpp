// TRV_DayCountArray: registration, the month table and the archive form.
#include "TRVLib/object/TRV_DayCountArray.h"

#include "platform/afx/CArchive.h"

// Keeps day counts and month names in two parallel arrays, where one index means the same month in
// both. SetSize and SetMonth change the two together to keep them aligned.
IMPLEMENT_SERIAL(TRV_DayCountArray, TRV_IntArray, 1)

namespace {

struct MonthRow {
  const char* m_name;
  int m_days;
};

const MonthRow kMonths[12] = {
    {"睦月", 31}, {"如月", 28}, {"弥生", 31}, {"卯月", 30}, {"皐月", 31}, {"水無月", 30},
    {"文月", 31}, {"葉月", 31}, {"長月", 30}, {"神無月", 31}, {"霜月", 30}, {"師走", 31},
};

}  // namespace

TRV_DayCountArray::TRV_DayCountArray() {
  // Sizing comes first because SetMonth uses SetAt, which needs the elements to exist already.
  SetSize(12, 4);
  for (int i = 0; i < 12; ++i) SetMonth(i, kMonths[i].m_days, kMonths[i].m_name);
}

void TRV_DayCountArray::Serialize(CArchive& ar) {
  TRV_IntArray::Serialize(ar);
  m_names.Serialize(ar);
}

void TRV_DayCountArray::SetMonth(int nIndex, int nDays, const CString& strName) {
  SetAt(nIndex, nDays);
  m_names.SetAt(nIndex, strName);
}

void TRV_DayCountArray::SetSize(INT_PTR nCount, INT_PTR nGrowBy) {
  TRV_IntArray::SetSize(nCount, nGrowBy);
  m_names.SetSize(nCount, nGrowBy);
}
