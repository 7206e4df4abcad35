// CPtrArray's run-time class record.
#include "platform/afx/CPtrArray.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
