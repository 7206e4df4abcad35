// TRV_FrameWork: pushing and removing frames, showing views on them and the framework log.
#include "TRVLib/frame/TRV_FrameWork.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CStdioFile.h"
#include "platform/afx/CTime.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/frame/TRV_Interface.h"

IMPLEMENT_SERIAL(TRV_FrameWork, TRV_SmallObject, 1)

TRV_FrameWork::~TRV_FrameWork() {
  // Bottom first, as the frames were made; the results go with the embedded set.
  for (std::unique_ptr<TRV_Frame>& pFrame : m_frames) pFrame.reset();
  m_frames.clear();
}

void TRV_FrameWork::Serialize(CArchive&) {}

TRV_Frame* TRV_FrameWork::GetFrame(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetFrameCount()) return nullptr;
  return m_frames[static_cast<size_t>(nIndex)].get();
}

void TRV_FrameWork::PushFrame(TRV_Frame* pFrame) {
  if (!pFrame) return;
  m_frames.emplace_back(pFrame);
  m_bRedraw = 1;
}

void TRV_FrameWork::ShowView(TRV_Interface* pView, CObject* pParam) {
  if (pView && pView->IsShown()) {
    CString strMessage;
    strMessage.Format("既に表示中のウィンドウを表示しようとしました[%s]", pView->GetName());
    WriteLog(strMessage, __FILE__, __LINE__, "TRV_FrameWork");
    return;
  }
  if (m_frames.empty()) return;
  CDC* pTopDC = GetTopFrame()->GetDC();
  RECT box{0, 0, 0, 0};
  if (pTopDC) pTopDC->GetClipBox(&box);
  auto pFrame = std::make_unique<TRV_Frame>(pView, pParam);
  // Edges of a clip box lie on the surface, so the differences cannot overflow.
  pFrame->CreateSurface(pTopDC, box.right - box.left, box.bottom - box.top);
  m_frames.push_back(std::move(pFrame));
  if (pView) pView->Show(pParam);
  m_bRedraw = 1;
}

int TRV_FrameWork::RemoveFrames(int nCount) {
  if (nCount <= 0 || nCount > GetFrameCount()) return 0;
  const size_t first = m_frames.size() - static_cast<size_t>(nCount);
  for (size_t i = first; i < m_frames.size(); ++i) {
    TRV_Frame* pFrame = m_frames[i].get();
    if (pFrame->m_pView) pFrame->m_pView->Hide(pFrame->m_pShowParameter);
    m_frames[i].reset();
  }
  m_frames.resize(first);
  m_bRedraw = 1;
  return 1;
}

void TRV_FrameWork::WriteLog(const CString& strMessage, const char*, int,
                             const char* pszClassName) {
  const CString strStamp = CTime::GetCurrentTime().Format("%Y/%m/%d %H:%M:%S");
  CString strLine;
  strLine.Format("%s [%s] %s\n", strStamp, CString(pszClassName ? pszClassName : ""), strMessage);
  try {
    CStdioFile file(kLogFileName, CFile::modeCreate | CFile::modeNoTruncate | CFile::typeText |
                                      CFile::modeWrite | CFile::shareDenyNone);
    file.SeekToEnd();
    file.WriteString(strLine);
    file.Close();
  } catch (const CFileException&) {
    // The line is lost; logging never disturbs its caller.
  }
}
