// The posted-task queue.
#include "platform/wnd/PostedTasks.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <deque>

namespace {

// Runs posted tasks first in, first out, until none is left, with at most one drain waiting in
// Qt's event loop.
std::deque<std::function<void()>>& Queue() {
  static auto* queue = new std::deque<std::function<void()>>;
  return *queue;
}

bool g_drainScheduled = false;

}  // namespace

int PumpPostedTasks() {
  // Cleared before any task runs, so posts made inside a task's nested event loop can schedule
  // their own drain.
  g_drainScheduled = false;
  int ran = 0;
  while (!Queue().empty()) {
    auto task = std::move(Queue().front());
    Queue().pop_front();
    task();
    ++ran;
  }
  return ran;
}

void PostTask(std::function<void()> task) {
  Queue().push_back(std::move(task));
  QCoreApplication* app = QCoreApplication::instance();
  if (app && !g_drainScheduled) {
    g_drainScheduled = true;
    QMetaObject::invokeMethod(app, [] { PumpPostedTasks(); }, Qt::QueuedConnection);
  }
}
