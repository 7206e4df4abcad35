// TRV_ActionObject: the caption, the holder link, the shared actions and the archive form.
#include "TRVLib/rules/TRV_ActionObject.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Action.h"

IMPLEMENT_SERIAL(TRV_ActionObject, TRV_ParamObject, 1)

TRV_ActionObject::~TRV_ActionObject() { ReleaseActions(); }

void TRV_ActionObject::ReleaseActions() {
  m_actions.RemoveAll();
}

void TRV_ActionObject::AddAction(TRV_Action* pAction) {
  if (pAction == nullptr) return;
  m_actions.Add(pAction);
}

void TRV_ActionObject::Serialize(CArchive& ar) {
  TRV_ParamObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_caption;
    ar.WriteObject(m_pHolder != nullptr && ar.IsStored(m_pHolder) ? m_pHolder : nullptr);
    m_actions.Store(ar);
    return;
  }

  ar >> m_caption;
  BOOL created = FALSE;
  CObject* holder = ar.ReadObject(RUNTIME_CLASS(TRV_GenerateObject), created);
  if (created) {
    // A whole second copy of the holder would belong to nobody.
    delete holder;
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
  if (holder == this) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  m_pHolder = static_cast<TRV_GenerateObject*>(holder);

  m_actions.Load(ar, RUNTIME_CLASS(TRV_Action));
}
