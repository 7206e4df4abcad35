// The Qt widget of each window kind, and how controls follow their CWnd.
#include "platform/wnd/QtWindowFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>

#include "platform/wnd/CButton.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CProgressCtrl.h"
#include "platform/wnd/CStatic.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/QtWndWidget.h"

namespace {

// Builds the Qt widget and peer for each window kind. The CWnd holds the real state: SyncContent
// copies it to the widget, while presses and choices made in the widget go to the CWnd through
// Click and UserSelect. Peers and signal handlers keep references to their window, so it must
// outlive them.
QString Text(const CWnd& w) {
  CString t;
  w.GetWindowText(t);
  return QString::fromUtf8(t.GetString());
}

// Null when the parent has no peer, so a parent's peer must be made before those of its children
// for them to sit inside it.
QWidget* ParentWidget(const CWnd& wnd) {
  CWnd* parent = wnd.GetParent();
  return parent && parent->Peer() ? parent->Peer()->Widget() : nullptr;
}

class StaticPeer : public QtWidgetPeer {
 public:
  StaticPeer(CStatic& s, QWidget* w) : QtWidgetPeer(s, w), m_static(s) {}
  void SyncContent() override {
    // A black-frame static is a plain QFrame, so the cast gives null and there is no text to set.
    if (auto* label = qobject_cast<QLabel*>(m_widget.data())) {
      // Statics show '&' prefixes as the dialog manager does: "&&" is one '&'.
      QString t = Text(m_static);
      // The \x01 character holds the place of each "&&" while single '&' are removed: "A&&B &C"
      // becomes "A\x01B C", then "A&B C".
      t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
      label->setText(t);
      label->setAlignment(((m_static.GetStyle() & SS_TYPEMASK) == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    }
  }

 private:
  CStatic& m_static;
};

class ButtonPeer : public QtWidgetPeer {
 public:
  ButtonPeer(CButton& b, QWidget* w) : QtWidgetPeer(b, w), m_button(b) {}
  void SyncContent() override {
    const QString t = Text(m_button);
    // QGroupBox is no QAbstractButton, so it needs its own branch and takes only a title.
    if (auto* box = qobject_cast<QGroupBox*>(m_widget.data())) {
      box->setTitle(t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget.data())) {
      button->setText(t);
      // setChecked does not emit clicked, so copying the state here cannot call Click again.
      if (button->isCheckable()) button->setChecked(m_button.GetCheck() == BST_CHECKED);
      if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(m_button.IsDefault());
    }
  }

 private:
  CButton& m_button;
};

// Rebuilds all lines at each sync. Clearing also drops the widget's current line, so callers set
// the selection afterwards.
template <class Box>
void FillLines(Box* box, const ListControl& items) {
  QStringList lines;
  for (int i = 0; i < items.LineCount(); ++i) lines << QString::fromUtf8(items.LineText(i).GetString());
  box->clear();
  box->addItems(lines);
}

class ListPeer : public QtWidgetPeer {
 public:
  ListPeer(CListBox& l, QListWidget* w) : QtWidgetPeer(l, w), m_list(l) {}
  void SyncContent() override {
    auto* w = static_cast<QListWidget*>(m_widget.data());
    // Without the blocker, clearing and refilling would emit currentRowChanged, which calls
    // UserSelect: the refill itself would change the selection and notify the parent.
    const QSignalBlocker block(w);
    FillLines(w, m_list);
    w->setCurrentRow(m_list.GetCurSel());
  }

 private:
  CListBox& m_list;
};

class ComboPeer : public QtWidgetPeer {
 public:
  ComboPeer(CComboBox& c, QComboBox* w) : QtWidgetPeer(c, w), m_combo(c) {}
  void SyncContent() override {
    auto* w = static_cast<QComboBox*>(m_widget.data());
    const QSignalBlocker block(w);
    FillLines(w, m_combo);
    w->setCurrentIndex(m_combo.GetCurSel());
  }

 private:
  CComboBox& m_combo;
};

class ProgressPeer : public QtWidgetPeer {
 public:
  ProgressPeer(CProgressCtrl& p, QProgressBar* w) : QtWidgetPeer(p, w), m_progress(p) {}
  void SyncContent() override {
    auto* w = static_cast<QProgressBar*>(m_widget.data());
    int lower = 0, upper = 0;
    m_progress.GetRange(lower, upper);
    // The range goes first because QProgressBar ignores a value outside it: with 0 to 100 still
    // set, a position of 150 meant for 0 to 200 would be lost.
    w->setRange(lower, upper);
    w->setValue(m_progress.GetPos());
  }

 private:
  CProgressCtrl& m_progress;
};

std::unique_ptr<WndPeer> MakeButtonPeer(CButton& b, QWidget* parent) {
  QWidget* w = nullptr;
  switch (b.ButtonType()) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: w = new QCheckBox(parent); break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
      auto* radio = new QRadioButton(parent);
      // Otherwise Qt would uncheck other radio buttons under the same parent by itself, and would
      // refuse to uncheck the checked one when ButtonPeer asks.
      radio->setAutoExclusive(false);  // the CButton keeps the group
      w = radio;
      break;
    }
    case BS_GROUPBOX: w = new QGroupBox(parent); break;
    default: w = new QPushButton(parent); break;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    // The CButton decides the check; the widget only reports the press.
    if (button->isCheckable()) QObject::connect(button, &QAbstractButton::clicked, button, [button, &b] {
        // Qt has already flipped the widget when clicked arrives, so this puts back the CButton's
        // state. It is connected before the handler that calls Click, and Qt runs handlers in
        // connection order, so a refused press leaves the old check showing.
        button->setChecked(b.GetCheck() == BST_CHECKED);
      });
    QObject::connect(button, &QAbstractButton::clicked, button, [&b] {
      // Asked at each press, since a modal dialog may have disabled the owner after the widget was
      // made.
      if (b.AcceptsInput()) b.Click();
    });
  }
  return std::make_unique<ButtonPeer>(b, w);
}

}  // namespace

// The casts below are mostly unchecked, so Kind() must match the window's real class.
std::unique_ptr<WndPeer> QtWindowFactory::MakePeer(CWnd& wnd) {
  QWidget* parent = ParentWidget(wnd);
  switch (wnd.Kind()) {
    case WndKind::Frame: {
      auto* w = new QtWndWidget(wnd, nullptr, Qt::Window);
      if (auto* frame = dynamic_cast<CFrameWnd*>(&wnd)) {
        // IconResource() fills in the file name: 5 would give ":/res/icon/5.png". When no such
        // file exists the window keeps the default icon.
        const QString icon = QStringLiteral(":/res/icon/%1.png").arg(frame->IconResource());
        if (QFile::exists(icon)) w->setWindowIcon(QIcon(icon));
      }
      return std::make_unique<QtWidgetPeer>(wnd, w);
    }
    case WndKind::Dialog: {
      auto* dialog = static_cast<CDialog*>(&wnd);
      CWnd* owner = dialog->Owner();
      if (!owner && AfxGetApp()) owner = AfxGetApp()->m_pMainWnd;
      // Uses the owner's top-level widget, so a dialog opened from a child control still belongs
      // to the window around it.
      QWidget* ownerWidget = owner && owner->Peer() && owner->Peer()->Widget() ? owner->Peer()->Widget()->window() : nullptr;
      auto* w = new QtWndWidget(wnd, ownerWidget, Qt::Dialog);
      // Set before the dialog is shown, since Qt applies a modality change only at the next show.
      if (dialog->IsModal()) w->setWindowModality(Qt::ApplicationModal);
      return std::make_unique<QtWidgetPeer>(wnd, w);
    }
    case WndKind::Static: {
      auto& s = static_cast<CStatic&>(wnd);
      QWidget* w;
      if (s.IsBlackFrame()) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Lets clicks pass through to controls that the frame surrounds or overlaps.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = frame;
      } else {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        w = label;
      }
      return std::make_unique<StaticPeer>(s, w);
    }
    case WndKind::Button: return MakeButtonPeer(static_cast<CButton&>(wnd), parent);
    case WndKind::ListBox: {
      auto& list = static_cast<CListBox&>(wnd);
      auto* w = new QListWidget(parent);
      QObject::connect(w, &QListWidget::currentRowChanged, w, [&list](int row) { list.UserSelect(row); });
      return std::make_unique<ListPeer>(list, w);
    }
    case WndKind::ComboBox: {
      auto& combo = static_cast<CComboBox&>(wnd);
      auto* w = new QComboBox(parent);
      // activated comes only from the user's choice, not from setCurrentIndex, and also when the
      // current line is chosen again.
      QObject::connect(w, QOverload<int>::of(&QComboBox::activated), w, [&combo](int i) { combo.UserSelect(i); });
      return std::make_unique<ComboPeer>(combo, w);
    }
    case WndKind::Progress: {
      auto& progress = static_cast<CProgressCtrl&>(wnd);
      return std::make_unique<ProgressPeer>(progress, new QProgressBar(parent));
    }
    case WndKind::Child:
    default: return std::make_unique<QtWidgetPeer>(wnd, new QtWndWidget(wnd, parent, Qt::Widget));
  }
}
