// TRV_FrameWork: registration and the destruction of the frame stack.
#include "TRVLib/TRV_FrameWork.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_FrameWork, TRV_SmallObject, 1)

TRV_FrameWork::~TRV_FrameWork() {
  for (TRV_Frame* pFrame : m_frames) delete pFrame;
  m_frames.clear();
}

void TRV_FrameWork::Serialize(CArchive&) {}
