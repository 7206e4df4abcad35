// TRV_Interface: registration of the view root.
#include "TRVLib/frame/TRV_Interface.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_Interface, TRV_Object, 1)
