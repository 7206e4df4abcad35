// Test commands for event-point scripts: block commands with fixed conditions, and commands
// that record their runs; plus a builder from a one-line script.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TRVLib/TRV_Event.h"
#include "TRVLib/TRV_EventPoint.h"

// The run log shared by the recording commands of one test.
using ScriptLog = std::vector<std::string>;

class TestIfEvent : public TRV_Event {
 public:
  TestIfEvent(bool bHolds, bool bElse) : m_bHolds(bHolds), m_bElse(bElse) {}
  int IsIf() const override { return 1; }
  int IsElse() const override { return m_bElse ? 1 : 0; }
  int TestCondition(CMapStringToString&, TRV_Random*) override { return m_bHolds ? 1 : 0; }

 private:
  bool m_bHolds;
  bool m_bElse;  // an ElseIf
};

class TestElseEvent : public TRV_Event {
 public:
  int IsElse() const override { return 1; }
};

class TestEndEvent : public TRV_Event {
 public:
  int IsEnd() const override { return 1; }
};

class TestExitEvent : public TRV_Event {
 public:
  int IsExit() const override { return 1; }
};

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
    if (w == "if1" || w == "if0") point.AddEvent(new TestIfEvent(w == "if1", false));
    else if (w == "elif1" || w == "elif0") point.AddEvent(new TestIfEvent(w == "elif1", true));
    else if (w == "else") point.AddEvent(new TestElseEvent);
    else if (w == "end") point.AddEvent(new TestEndEvent);
    else if (w == "exit") point.AddEvent(new TestExitEvent);
    else if (w.rfind("p:", 0) == 0) point.AddEvent(new RecordingEvent(log, w.substr(2), true));
    else point.AddEvent(new RecordingEvent(log, w, false));
  }
}

inline std::string Joined(const ScriptLog& log) {
  std::string out;
  for (const std::string& s : log) out += (out.empty() ? "" : " ") + s;
  return out;
}
