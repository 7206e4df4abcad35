// TRV_Result: registration, archive form and the text setters.
#include "TRVLib/results/TRV_Result.h"

#include "platform/afx/CArchive.h"

// Gives the results their shared archive form, text unescaping and a way to drop references to
// deleted objects.
IMPLEMENT_SERIAL(TRV_Result, TRV_SmallObject, 1)

void TRV_Result::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_actor);
    ar.WriteObject(m_target);
    ar << m_text << m_subText;
  } else {
    m_actor = ar.ReadObject(nullptr);
    m_target = ar.ReadObject(nullptr);
    ar >> m_text >> m_subText;
  }
}

void TRV_Result::SetText(const CString& strText) {
  m_text = strText;
  // Replaced text is not scanned again, so "$$$$" ends as "$$".
  m_text.Replace("$$", "$");
}

void TRV_Result::SetSubText(const CString& strText) {
  m_subText = strText;
  m_subText.Replace("$$", "$");
}

int TRV_Result::Apply(TRV_ResultSet*) { return 1; }

void TRV_Result::ForgetObjects(const std::unordered_set<const CObject*>& gone) {
  // The address of the subclass's field, or null when it keeps none, which the loop tests before
  // reading through it.
  CObject** own = ObjectField();
  for (CObject** field : {&m_actor, &m_target, own}) {
    if (field != nullptr && gone.count(*field) != 0) *field = nullptr;
  }
}
