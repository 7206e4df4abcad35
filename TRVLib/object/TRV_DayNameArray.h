// TRV_DayNameArray: the weekday names of the calendar, Sunday first.
#pragma once

#include "platform/afx/CStringArray.h"

class TRV_DayNameArray : public CStringArray {
  DECLARE_SERIAL(TRV_DayNameArray)

 public:
  // The 7 weekday names, grow step 4.
  TRV_DayNameArray();
  ~TRV_DayNameArray() override = default;
};
