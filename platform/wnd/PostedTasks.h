// The queue behind PostMessage and the message boxes put off until a paint has ended.
//
// With a Qt application the queue drains from its event loop; without one (tests) it
// drains when PumpPostedTasks is called. GUI thread only.
#pragma once

#include <functional>

void PostTask(std::function<void()> task);
// Runs every task queued so far and any they queue in turn; answers how many ran.
int PumpPostedTasks();
