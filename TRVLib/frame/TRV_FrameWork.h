// TRV_FrameWork: the screen stack of scripted views, the result set of the scripts and the framework log.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "TRVLib/frame/TRV_Frame.h"
#include "TRVLib/object/TRV_SmallObject.h"
#include "TRVLib/results/TRV_ResultSet.h"

class CObject;
class TRV_Interface;

// theSpace owns the one frame work.  It is never archived.  The code that owns the
// application window pushes the bottom frame (with a surface compatible with the screen);
// views are then shown on top of it and popped from the top.  GUI thread only.
class TRV_FrameWork : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_FrameWork)

 public:
  // The log file, in the working folder.
  static constexpr const char* kLogFileName = "log0.txt";

  TRV_FrameWork() = default;
  // Deletes the frames bottom first (each with its surface), then the results.
  ~TRV_FrameWork() override;
  // Archives nothing.
  void Serialize(CArchive& ar) override;

  // Pushes a frame for pView (null pushes an empty frame) whose surface is compatible with
  // the top frame's and as large as its clip box, then shows the view for pParam.  A view
  // already shown is only reported in the log; with no frame on the stack nothing happens.
  void ShowView(TRV_Interface* pView, CObject* pParam);
  // Takes ownership of a non-null frame and puts it on top.
  void PushFrame(TRV_Frame* pFrame);
  // When 0 < nCount <= the frame count: the top nCount frames, lowest first, have their
  // views hidden (with their show parameters) and are destroyed.  Answers 1 when frames
  // went, 0 when the count was refused and nothing changed.
  int RemoveFrames(int nCount);

  int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
  // Null outside 0 .. count - 1 (0 is the bottom).
  TRV_Frame* GetFrame(int nIndex) const;
  TRV_Frame* GetTopFrame() const { return GetFrame(GetFrameCount() - 1); }

  // Appends "<local time %Y/%m/%d %H:%M:%S> [<class name>] <message>\n" to the log file,
  // opening and closing it each time; a null class name is empty.  The source file and line
  // are not written.  A file error loses the line and is swallowed.
  static void WriteLog(const CString& strMessage, const char* pszSourceFile, int nLine,
                       const char* pszClassName);

  TRV_ResultSet m_results;
  int m_bRedraw = 0;  // set whenever the frame stack changes; cleared by the drawing code

 private:
  std::vector<std::unique_ptr<TRV_Frame>> m_frames;  // bottom first
};
