// TRV_FrameWork: the screen stack of scripted views and the result set of the scripts.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "TRVLib/TRV_ResultSet.h"
#include "TRVLib/TRV_SmallObject.h"

// One entry of the frame stack; a plain record, owned by the frame work.
// TODO: the scope object (an embedded TRV_MoneyItem) and the owned off-screen device
// context join when the item and drawing classes land.
struct TRV_Frame {
  int m_values[5] = {0, -1, 0, 0, 0};  // read by nothing
  CString m_name;
  CObject* m_view = nullptr;           // the shown view; not owned
  CObject* m_showParameter = nullptr;  // handed to the view's Show; not owned
  int m_nLast = 0;
};

// theSpace owns the one frame work.  It is never archived.  GUI thread only.
class TRV_FrameWork : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_FrameWork)

 public:
  TRV_FrameWork() = default;
  // Deletes the frames bottom first, then the results.
  ~TRV_FrameWork() override;
  // Archives nothing.
  void Serialize(CArchive& ar) override;

  TRV_ResultSet m_results;
  int m_bRedraw = 0;  // set whenever the frame stack changes; cleared by the drawing code
  std::vector<TRV_Frame*> m_frames;  // bottom first, owned
};
