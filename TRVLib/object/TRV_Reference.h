// FormatInt, FormatReference and the registry that turns reference texts back into live objects.
#pragma once

#include <cstddef>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

// The value in decimal ("%d").
CString FormatInt(int nValue);

// "#" and the object's reference number; "#0" for null.  The first call for an object
// issues it the next 32-bit serial number (1, 2, ...; never 0, never reused) and enters
// it in the registry; later calls give the same number.  Numbers are never archived.
// Only TRV_Object and TRV_SmallObject subclasses can be registered, because only they
// leave the registry when destroyed; any other object gives "#0".
CString FormatReference(const CObject* pObject);

// The live object issued that number, or null (always null for 0).
CObject* TRV_LookupReference(DWORD nNumber);

namespace trv_reference_detail {
// How many objects hold a number now; 0 lets the roots' destructors skip the registry.
extern std::size_t g_issuedCount;
void Forget(const CObject* pObject);
}  // namespace trv_reference_detail

// Called by the destructors of the two roots; cheap when the object was never issued a number.
inline void TRV_ForgetReference(const CObject* pObject) {
  if (trv_reference_detail::g_issuedCount != 0) trv_reference_detail::Forget(pObject);
}
