// Qt message boxes with the system's Japanese button texts.
#include "platform/wnd/QtMessageBoxRouter.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "platform/wnd/CWinApp.h"
#include "platform/wnd/DeferredMessageBoxes.h"
#include "platform/wnd/MessageBoxLook.h"

namespace {

struct ButtonRow {
  int id;
  QMessageBox::StandardButton qt;
  const char* text;
};

// Read in both directions: Build looks up a row by id, AnswerOf by qt. An id without a row gets no
// button.
constexpr ButtonRow kButtons[] = {
    {IDOK, QMessageBox::Ok, "OK"},
    {IDCANCEL, QMessageBox::Cancel, "キャンセル"},
    {IDABORT, QMessageBox::Abort, "中止(&A)"},
    {IDRETRY, QMessageBox::Retry, "再試行(&R)"},
    {IDIGNORE, QMessageBox::Ignore, "無視(&I)"},
    {IDYES, QMessageBox::Yes, "はい(&Y)"},
    {IDNO, QMessageBox::No, "いいえ(&N)"},
};

// Room in a title bar beside its text: the window icon and up to three buttons.
constexpr int kTitleBarFurniture = 150;

// A window manager writes the title larger and bold, and elides what does not fit the box's
// width; a spacer as wide as that title keeps the box from being narrower.
void KeepTitleWhole(QMessageBox& box) {
  // A font is sized either in pixels or in points, and the unset unit reads as -1, so the one in
  // use is scaled: 16 pixels become 20, 10 points become 12.5.
  QFont font = box.font();
  font.setBold(true);
  if (font.pixelSize() > 0) font.setPixelSize(font.pixelSize() * 5 / 4);
  else font.setPointSizeF(font.pointSizeF() * 1.25);
  const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarFurniture;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The spacer goes in a new row below the last and spans every column, so its width holds for the
  // whole box while its zero height adds nothing. The grid takes ownership of it.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

// owner must have been a CWnd pointer before it became void, since the cast checks nothing. A null
// owner falls back to the main window; when no widget is found the box has no parent.
QWidget* OwnerWidget(void* owner) {
  CWnd* wnd = static_cast<CWnd*>(owner);
  if (!wnd && AfxGetApp()) wnd = AfxGetApp()->m_pMainWnd;
  if (!wnd || !wnd->Peer() || !wnd->Peer()->Widget()) return nullptr;
  return wnd->Peer()->Widget()->window();
}

}  // namespace

int QtMessageBoxRouter::AnswerOf(int qtButton) {
  for (const ButtonRow& row : kButtons)
    if (row.qt == qtButton) return row.id;
  return 0;
}

QMessageBox* QtMessageBoxRouter::Build(void* owner, const CString& text, const CString& caption, UINT type) {
  const MessageBoxLook look = DescribeMessageBox(type);
  auto* box = new QMessageBox(OwnerWidget(owner));
  box->setWindowTitle(QString::fromUtf8(caption.GetString()));
  box->setText(QString::fromUtf8(text.GetString()));
  switch (look.icon) {
    case MessageBoxIcon::Stop: box->setIcon(QMessageBox::Critical); break;
    case MessageBoxIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MessageBoxIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MessageBoxIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MessageBoxIcon::None: break;
  }
  for (int id : look.buttons)
    for (const ButtonRow& row : kButtons)
      if (row.id == id) {
        // Adding the standard button and then replacing its text keeps its Qt identity, which Show
        // needs to turn the click back into an ID.
        QPushButton* b = box->addButton(row.qt);
        b->setText(QString::fromUtf8(row.text));
        if (id == look.defaultButton) box->setDefaultButton(b);
        if (id == look.escapeButton) box->setEscapeButton(b);
      }
  // Measures the window title, so it must follow setWindowTitle.
  KeepTitleWhole(*box);
  return box;
}

int QtMessageBoxRouter::Show(void* owner, const CString& text, const CString& caption, UINT type) {
  if (CWnd::IsPainting())
    return DeferredMessageBoxes::ShowOrDefer(static_cast<CWnd*>(owner), text, caption, type);
  // Build hands over ownership; deleting the box here also detaches it from its parent widget.
  std::unique_ptr<QMessageBox> box(Build(owner, text, caption, type));
  box->exec();
  // If the box closed without a clicked button, AnswerOf finds no row and gives 0, and the default
  // answer for type is returned instead.
  const int answer = AnswerOf(box->standardButton(box->clickedButton()));
  return answer ? answer : AfxDefaultButtonAnswer(type);
}
