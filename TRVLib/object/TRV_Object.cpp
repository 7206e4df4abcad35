// TRV_Object: registration, name serialisation and the default caption.
#include "TRVLib/object/TRV_Object.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_SharedObjects.h"

IMPLEMENT_SERIAL(TRV_Object, CObject, 1)

TRV_Object::~TRV_Object() {
  TRV_ForgetReference(this);
  TRV_ForgetShared(this);
}

void TRV_Object::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_name;
  else
    ar >> m_name;
}

void TRV_Object::SetCaption(const CString&) {}

const CString& TRV_Object::GetCaption() const {
  // Never destroyed, so a reference held by another static destructor stays valid.
  static const CString* s_empty = new CString;
  return *s_empty;
}
