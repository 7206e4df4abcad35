// The boxes put off by a paint.
#include "platform/wnd/DeferredMessageBoxes.h"

#include <memory>
#include <vector>

#include "platform/afx/MessageBox.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/PostedTasks.h"

namespace {

// Holds message boxes asked for during a paint and posts each as a task, in the order asked, once
// the paint ends. Each box keeps the owner's liveness token beside the raw pointer, so an owner
// destroyed before the task runs is replaced by null.
struct Box {
  CWnd* owner;
  std::weak_ptr<int> ownerAlive;
  CString text;
  CString caption;
  UINT type;
};

std::vector<Box>& Boxes() {
  static auto* boxes = new std::vector<Box>;
  return *boxes;
}

}  // namespace

int DeferredMessageBoxes::ShowOrDefer(CWnd* owner, const CString& text, const CString& caption, UINT type) {
  if (!CWnd::IsPainting()) return AfxShowMessageBox(owner, text, caption, type);
  Boxes().push_back(Box{owner, owner ? owner->Liveness() : std::weak_ptr<int>(), text, caption, type});
  return AfxDefaultButtonAnswer(type);
}

void DeferredMessageBoxes::PaintEnded() {
  if (Boxes().empty()) return;
  // The swap empties the shared list before anything is posted, so a second call cannot post these
  // boxes again.
  std::vector<Box> boxes;
  boxes.swap(Boxes());
  for (Box& box : boxes) {
    PostTask([box] {
      CWnd* owner = box.owner && !box.ownerAlive.expired() ? box.owner : nullptr;
      AfxShowMessageBox(owner, box.text, box.caption, box.type);
    });
  }
}

int DeferredMessageBoxes::Pending() { return static_cast<int>(Boxes().size()); }
