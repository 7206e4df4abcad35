// TRV_HarnessGenerator: the run-time class record of the harness generator.
#include "TRVLib/generators/TRV_HarnessGenerator.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_HarnessGenerator, TRV_ItemGenerator, 1)
