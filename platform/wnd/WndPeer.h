// The seam between a CWnd and what shows it: a Qt widget in the program, nothing in tests.
#pragma once

#include <memory>

#include "platform/gdi/CRect.h"

class CWnd;
class QWidget;

class WndPeer {
 public:
  virtual ~WndPeer() = default;
  // The window's title, visibility, enabled state, geometry or content changed.
  virtual void Sync() = 0;
  // Paints area (client coordinates) before returning, through CWnd::DispatchPaint.
  virtual void RepaintNow(const CRect& area) = 0;
  // Asks for a later paint of area.
  virtual void Invalidate(const CRect& area) = 0;
  virtual void SetFocus() = 0;
  virtual void ShowMaximized() = 0;
  virtual QWidget* Widget() = 0;
};

// Makes peers for newly created windows; none installed means windows have no peer.
class WindowFactory {
 public:
  virtual ~WindowFactory() = default;
  virtual std::unique_ptr<WndPeer> MakePeer(CWnd& wnd) = 0;
};

// Installs the factory (not owned); answers the previous one.
WindowFactory* SetWindowFactory(WindowFactory* factory);
WindowFactory* GetWindowFactory();
