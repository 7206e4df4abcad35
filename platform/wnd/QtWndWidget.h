// The widget of frames, views and dialogs: shows the window's pixels and turns Qt events
// into the window's messages.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/wnd/WndPeer.h"

class CWnd;

class QtWndWidget : public QWidget {
 public:
  QtWndWidget(CWnd& wnd, QWidget* parent, Qt::WindowFlags flags);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  CWnd& m_wnd;
};

// The peer of a CWnd shown by any widget; it owns the widget unless Qt deleted it first.
class QtWidgetPeer : public WndPeer {
 public:
  QtWidgetPeer(CWnd& wnd, QWidget* widget) : m_wnd(wnd), m_widget(widget) {}
  ~QtWidgetPeer() override;
  void Sync() override;
  void RepaintNow(const CRect& area) override;
  void Invalidate(const CRect& area) override;
  void SetFocus() override;
  void ShowMaximized() override;
  QWidget* Widget() override { return m_widget; }

 protected:
  // The kind's own state (text, checks, lines, range); geometry and visibility are done.
  virtual void SyncContent() {}
  CWnd& m_wnd;
  QPointer<QWidget> m_widget;
  bool m_syncing = false;
};
