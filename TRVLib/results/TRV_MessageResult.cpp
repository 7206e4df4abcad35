// TRV_MessageResult: registration, the line splitting and the showing of the view.
#include "TRVLib/results/TRV_MessageResult.h"

#include <string>

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/world/TRV_Space.h"

// Fills a message view with text and lines, then has the frame show it; the answer 0 tells the
// caller to wait.
IMPLEMENT_SERIAL(TRV_MessageResult, TRV_Result, 1)

void TRV_MessageResult::SplitLines(const CString& strMessage, CStringArray& lines) {
  const std::string text(static_cast<LPCTSTR>(strMessage));
  std::size_t start = 0;
  // For "a\r\n\nb" the pieces are "a\r", "" and "b", which add "a" and "b"; start then becomes 6,
  // past the size 5, and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    if (!piece.empty() && piece.back() == '\r') piece.pop_back();
    if (!piece.empty()) lines.Add(piece.c_str());
    start = end + 1;
  }
}

int TRV_MessageResult::Apply(TRV_ResultSet*) {
  if (m_view == nullptr || m_message.IsEmpty()) return 1;
  m_view->m_text = m_message;
  // Lines the view already has are kept, even though its text was just replaced.
  if (m_view->m_lines.GetSize() == 0) {
    if (m_view->m_nLineMode == 1)
      SplitLines(m_message, m_view->m_lines);
    else
      m_view->m_lines.Add(m_message);
  }
  // UpdateLines runs with the index at 0; 1 is set only afterwards.
  m_view->m_nCurrentLine = 0;
  m_view->UpdateLines();
  m_view->m_nCurrentLine = 1;
  if (theSpace.m_frameWork != nullptr) theSpace.m_frameWork->ShowView(m_view, nullptr);
  return 0;
}
