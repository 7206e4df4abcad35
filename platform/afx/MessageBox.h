// The process-wide message-box routing point, AfxMessageBox, and the MB_/ID constants.
#pragma once

#include <deque>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

// Button sets, icons and default buttons (combine one of each with |).
enum : UINT {
  MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002, MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005,
  MB_ICONHAND = 0x0010, MB_ICONERROR = 0x0010, MB_ICONSTOP = 0x0010, MB_ICONQUESTION = 0x0020,
  MB_ICONEXCLAMATION = 0x0030, MB_ICONWARNING = 0x0030,
  MB_ICONASTERISK = 0x0040, MB_ICONINFORMATION = 0x0040,
  MB_DEFBUTTON1 = 0x0000, MB_DEFBUTTON2 = 0x0100, MB_DEFBUTTON3 = 0x0200,
  MB_APPLMODAL = 0x0000, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000,
  MB_TYPEMASK = 0x000F, MB_ICONMASK = 0x00F0, MB_DEFMASK = 0x0F00
};
// Answers.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Where every message box of the program goes: AfxMessageBox (owner null) and the
// owned boxes of windows (owner = the window object).  Called on the GUI thread only;
// Show blocks until answered and returns one of the ID answers.
class IMessageBoxRouter {
 public:
  virtual ~IMessageBoxRouter() = default;
  virtual int Show(void* owner, const CString& text, const CString& caption, UINT type) = 0;
};

// Installs the router (null restores the default: the text goes to stderr and the
// default button is answered).  Returns the previous one.  The router is not owned and
// must outlive its installation.
IMessageBoxRouter* AfxSetMessageBoxRouter(IMessageBoxRouter* pRouter);
IMessageBoxRouter* AfxGetMessageBoxRouter();

// The answer of the default button of that type (MB_DEFBUTTONn of its button set).
int AfxDefaultButtonAnswer(UINT type);

// The one entry of every box: routes to the installed router.
int AfxShowMessageBox(void* owner, const CString& text, const CString& caption, UINT type);
// An unowned box captioned with the application's name.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// The caption of AfxMessageBox boxes; empty until the application sets it.
void AfxSetAppName(const CString& name);
CString AfxGetAppName();

// A router for tests: records every box and answers from a script, then with the
// default button.  Installed for its lifetime (the previous router comes back).
class RecordingMessageBoxRouter : public IMessageBoxRouter {
 public:
  struct Record {
    void* owner;
    CString text;
    CString caption;
    UINT type;
  };

  RecordingMessageBoxRouter() : m_pPrevious(AfxSetMessageBoxRouter(this)) {}
  ~RecordingMessageBoxRouter() override { AfxSetMessageBoxRouter(m_pPrevious); }
  RecordingMessageBoxRouter(const RecordingMessageBoxRouter&) = delete;
  RecordingMessageBoxRouter& operator=(const RecordingMessageBoxRouter&) = delete;

  int Show(void* owner, const CString& text, const CString& caption, UINT type) override {
    m_records.push_back({owner, text, caption, type});
    if (m_answers.empty()) return AfxDefaultButtonAnswer(type);
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  void ScriptAnswer(int answer) { m_answers.push_back(answer); }

  const std::vector<Record>& Records() const { return m_records; }
  void Clear() { m_records.clear(); }

 private:
  IMessageBoxRouter* m_pPrevious;
  std::vector<Record> m_records;
  std::deque<int> m_answers;
};
