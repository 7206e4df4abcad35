// EventPointClass: the event-point class record.
#include "TRVLib/TRV_EventPointClass.h"

#include "TRVLib/TRV_EventPoint.h"

const CRuntimeClass* EventPointClass() { return RUNTIME_CLASS(TRV_EventPoint); }
