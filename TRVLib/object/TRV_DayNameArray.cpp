// TRV_DayNameArray: registration and the weekday table.
#include "TRVLib/object/TRV_DayNameArray.h"

#include "platform/afx/CArchive.h"

// Fills a new array with seven weekday names, sizing it first because SetAt needs the elements to
// exist.
IMPLEMENT_SERIAL(TRV_DayNameArray, CStringArray, 1)

TRV_DayNameArray::TRV_DayNameArray() {
  static const char* const kNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
  SetSize(7, 4);
  for (int i = 0; i < 7; ++i) SetAt(i, kNames[i]);
}
