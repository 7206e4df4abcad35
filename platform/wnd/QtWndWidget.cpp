// Window widgets and the common part of every Qt peer.
#include "platform/wnd/QtWndWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "platform/wnd/CDialog.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/VirtualKeys.h"

QtWndWidget::QtWndWidget(CWnd& wnd, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_wnd(wnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(wnd.Kind() == WndKind::Child ? Qt::StrongFocus : Qt::NoFocus);
}

void QtWndWidget::paintEvent(QPaintEvent* event) {
  const int e = m_wnd.EdgeWidth();
  CRect client;
  m_wnd.GetClientRect(&client);
  const QRect area = event->rect().translated(-e, -e).intersected(QRect(0, 0, client.Width(), client.Height()));
  if (!area.isEmpty()) m_wnd.DispatchPaint(CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1));
  if (!m_wnd.Surface()) return;
  QPainter p(this);
  if (!area.isEmpty()) p.drawImage(area.translated(e, e), m_wnd.Surface()->image, area);
  if (e == 2) {
    // The sunken edge: shadow and dark shadow above and left, light and highlight below and right.
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, QColor(160, 160, 160));
    p.fillRect(0, 0, 1, h, QColor(160, 160, 160));
    p.fillRect(1, 1, w - 2, 1, QColor(105, 105, 105));
    p.fillRect(1, 1, 1, h - 2, QColor(105, 105, 105));
    p.fillRect(0, h - 1, w, 1, QColor(255, 255, 255));
    p.fillRect(w - 1, 0, 1, h, QColor(255, 255, 255));
    p.fillRect(1, h - 2, w - 2, 1, QColor(227, 227, 227));
    p.fillRect(w - 2, 1, 1, h - 2, QColor(227, 227, 227));
  }
}

void QtWndWidget::resizeEvent(QResizeEvent*) { m_wnd.WindowResized(width(), height()); }

void QtWndWidget::moveEvent(QMoveEvent*) {
  if (isWindow()) m_wnd.WindowMoved(x(), y());
}

void QtWndWidget::keyPressEvent(QKeyEvent* event) {
  if (!m_wnd.AcceptsInput()) return;  // a disabled window takes no keys, nor do its children
  const UINT vk = VirtualKeyFromQt(event->key(), event->modifiers());
  if (!vk) {
    event->ignore();
    return;
  }
  if (auto* dialog = dynamic_cast<CDialog*>(&m_wnd); dialog && (vk == VK_ESCAPE || vk == VK_RETURN)) {
    dialog->DialogKey(vk);
    return;
  }
  const WORD flags = event->isAutoRepeat() ? 0x4000 : 0;  // bit 14 of the high word: key was down
  m_wnd.SendMessage(WM_KEYDOWN, vk, MAKELPARAM(1, flags));
}

void QtWndWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_wnd.AcceptsInput()) return;
  const QPoint p = event->position().toPoint() - QPoint(m_wnd.EdgeWidth(), m_wnd.EdgeWidth());
  m_wnd.SendMessage(WM_LBUTTONDOWN, MouseFlagsFromQt(event->modifiers(), event->buttons()),
                    MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())));
}

// The second press of a double click is a message of its own that no window handles.
void QtWndWidget::mouseDoubleClickEvent(QMouseEvent*) {}

void QtWndWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The close box of a window that a modal dialog has disabled does nothing: the window
  // and everything running inside it wait for the dialog to end.
  if (!m_wnd.AcceptsInput()) return;
  m_wnd.SendMessage(WM_CLOSE);
}

void QtWndWidget::focusInEvent(QFocusEvent*) { m_wnd.SendMessage(WM_SETFOCUS); }

QtWidgetPeer::~QtWidgetPeer() {
  if (m_widget) {
    m_widget->hide();
    delete m_widget.data();
  }
}

void QtWidgetPeer::Sync() {
  if (!m_widget || m_syncing) return;
  m_syncing = true;
  CRect r;
  m_wnd.GetWindowRect(&r);
  if (m_wnd.GetParent()) {
    CRect parent;
    m_wnd.GetParent()->GetWindowRect(&parent);
    r.OffsetRect(-parent.left, -parent.top);
  }
  CString title;
  m_wnd.GetWindowText(title);
  if (m_widget->isWindow()) {
    m_widget->setWindowTitle(QString::fromUtf8(title.GetString()));
    if (!m_widget->isMaximized()) {
      m_widget->move(r.left, r.top);
      const QSize size(std::max<LONG>(1, r.Width()), std::max<LONG>(1, r.Height()));
      // A window without a sizing border has a fixed size, so that a window manager draws
      // no resize handle under it.
      if (m_wnd.GetStyle() & WS_THICKFRAME) m_widget->resize(size);
      else m_widget->setFixedSize(size);
    }
  } else {
    m_widget->setGeometry(r.left, r.top, r.Width(), r.Height());
  }
  // A window's own state: Qt would pass a disabled top-level widget's state on to the
  // dialogs it owns as well, so a disabled top level is left to the modal dialog that
  // blocks it and to the input checks of its widgets.
  if (!m_widget->isWindow()) m_widget->setEnabled(m_wnd.IsWindowEnabled());
  SyncContent();
  const bool visible = (m_wnd.GetStyle() & WS_VISIBLE) != 0;
  if (m_widget->isHidden() == visible) m_widget->setVisible(visible);
  m_syncing = false;
}

void QtWidgetPeer::RepaintNow(const CRect& area) {
  const int before = m_wnd.PaintCount();
  const int e = m_wnd.EdgeWidth();
  if (m_widget && m_widget->isVisible()) m_widget->repaint(QRect(area.left + e, area.top + e, area.Width(), area.Height()));
  // A widget that is hidden or not yet exposed paints nothing; the window's pixels are
  // still brought up to date, as the caller relies on.
  if (m_wnd.PaintCount() == before) m_wnd.DispatchPaint(area);
}

void QtWidgetPeer::Invalidate(const CRect& area) {
  const int e = m_wnd.EdgeWidth();
  if (m_widget) m_widget->update(QRect(area.left + e, area.top + e, area.Width(), area.Height()));
}

void QtWidgetPeer::SetFocus() {
  if (m_widget) m_widget->setFocus();
}

void QtWidgetPeer::ShowMaximized() {
  if (m_widget) m_widget->showMaximized();
}
