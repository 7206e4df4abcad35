// TRV_SubstResult: the placeholder replacements of the two texts.
#include "TRVLib/results/TRV_SubstResult.h"

#include "TRVLib/object/TRV_Object.h"

namespace {
// Puts names into the texts at the moment they are set, so actor and target must be assigned
// before SetText or SetSubText. Both setters go through Substitute.
CString NameOf(CObject* pObject) {
  if (pObject == nullptr || !pObject->IsKindOf(RUNTIME_CLASS(TRV_Object))) return CString();
  return static_cast<TRV_Object*>(pObject)->GetName();
}
}  // namespace

CString TRV_SubstResult::Substitute(const CString& strText) const {
  CString text(strText);
  // Runs first, so "$$myself" becomes "$myself" and is then replaced by the name as well.
  text.Replace("$$", "$");
  text.Replace("$myself", NameOf(m_actor));
  text.Replace("$target", NameOf(m_target));
  return text;
}

void TRV_SubstResult::SetText(const CString& strText) { m_text = Substitute(strText); }

void TRV_SubstResult::SetSubText(const CString& strText) { m_subText = Substitute(strText); }
