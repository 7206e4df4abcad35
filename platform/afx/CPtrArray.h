// CPtrArray: an array of untyped pointers that it does not own; never archived.
#pragma once

#include "platform/afx/CArray.h"

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
};
