// EventPointClass: the class record that stored event points are read as.
#pragma once

#include "platform/afx/CObject.h"

// The class of TRV_EventPoint, for readers that hold an event point as a plain object.
const CRuntimeClass* EventPointClass();
