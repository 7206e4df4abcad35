// Qt peers: each window kind shown by a Qt widget that forwards input back to its CWnd.
#pragma once

#include "platform/wnd/WndPeer.h"

class QtWindowFactory : public WindowFactory {
 public:
  std::unique_ptr<WndPeer> MakePeer(CWnd& wnd) override;
};
