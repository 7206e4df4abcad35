// TRV_ResultSet: the ordered, owned results waiting to be applied.
#pragma once

#include "platform/afx/CObArray.h"
#include "platform/afx/CString.h"

class TRV_ResultSet : public CObArray {
  DECLARE_SERIAL(TRV_ResultSet)

 public:
  TRV_ResultSet() = default;
  // Deletes every result.
  ~TRV_ResultSet() override;
  // The results (count, then each as an owned object), then the two texts.
  void Serialize(CArchive& ar) override;

  void DeleteAll();

  CString m_text1;  // archived; nothing reads it
  CString m_text2;  // archived; nothing reads it
};
