// EventPointClass: the class record that stored event points are read as.
#pragma once

#include "platform/afx/CObject.h"

// The registered "TRV_EventPoint" class of the script machinery.  Until it is registered,
// a stand-in from which no stored class derives, so only a null reference loads.
const CRuntimeClass* EventPointClass();
