// Scripts for event-point tests: the block commands with constant conditions, and test
// commands that record their runs; built from a one-line script.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TRVLib/script/TRV_ElseEvent.h"
#include "TRVLib/script/TRV_ElseIfEvent.h"
#include "TRVLib/script/TRV_EndEvent.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/script/TRV_ExitEvent.h"
#include "TRVLib/script/TRV_IfEvent.h"

// The run log shared by the recording commands of one test.
using ScriptLog = std::vector<std::string>;

// A real If (or ElseIf) whose formula is a constant that holds or not.
template <class T>
T* ConstantCondition(bool bHolds) {
  auto* event = new T;
  event->m_formula.SetFormula(bHolds ? "1" : "0");
  return event;
}

// Logs its label, followed by the run's local variable "who" when it has one.
class RecordingEvent : public TRV_Event {
 public:
  RecordingEvent(ScriptLog& log, std::string label, bool bPause)
      : m_log(log), m_label(std::move(label)), m_bPause(bPause) {}
  int Execute(CMapStringToString& locals, TRV_ResultSet&, TRV_Random*) override {
    CString who;
    m_log.push_back(locals.Lookup("who", who) ? m_label + who.GetString() : m_label);
    return m_bPause ? 0 : 1;
  }

 private:
  ScriptLog& m_log;
  std::string m_label;
  bool m_bPause;
};

// Words: "if1"/"if0" an If that holds or not, "elif1"/"elif0" an ElseIf, "else", "end",
// "exit"; "p:x" a command x that pauses after running; any other word a command of that name.
inline void AppendScript(TRV_EventPoint& point, ScriptLog& log, const std::string& script) {
  std::istringstream words(script);
  std::string w;
  while (words >> w) {
    if (w == "if1" || w == "if0") point.AddEvent(ConstantCondition<TRV_IfEvent>(w == "if1"));
    else if (w == "elif1" || w == "elif0") point.AddEvent(ConstantCondition<TRV_ElseIfEvent>(w == "elif1"));
    else if (w == "else") point.AddEvent(new TRV_ElseEvent);
    else if (w == "end") point.AddEvent(new TRV_EndEvent);
    else if (w == "exit") point.AddEvent(new TRV_ExitEvent);
    else if (w.rfind("p:", 0) == 0) point.AddEvent(new RecordingEvent(log, w.substr(2), true));
    else point.AddEvent(new RecordingEvent(log, w, false));
  }
}

inline std::string Joined(const ScriptLog& log) {
  std::string out;
  for (const std::string& s : log) out += (out.empty() ? "" : " ") + s;
  return out;
}
