// EventPointClass: the event-point class record, or its stand-in while none is registered.
#include "TRVLib/TRV_EventPointClass.h"

const CRuntimeClass* EventPointClass() {
  static const CRuntimeClass standIn = {"TRV_EventPoint", 0, 0xFFFF, nullptr,
                                        RUNTIME_CLASS(CObject)};
  static const CRuntimeClass* cls = CRuntimeClass::FromName("TRV_EventPoint");
  return cls ? cls : &standIn;
}
