// TRV_Object: the framework's named serialisable root.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class TRV_Object : public CObject {
  DECLARE_SERIAL(TRV_Object)

 public:
  TRV_Object() = default;
  ~TRV_Object() override;
  // The name and nothing else.
  void Serialize(CArchive& ar) override;

  // Plain objects have no caption: SetCaption ignores its text and GetCaption answers
  // one shared empty text that lives until the program ends.
  virtual void SetCaption(const CString& strCaption);
  virtual const CString& GetCaption() const;

  const CString& GetName() const { return m_name; }
  void SetName(const CString& strName) { m_name = strName; }

 protected:
  CString m_name;
};
