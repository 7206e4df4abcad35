// The quick help: template 136, its topics and the page shown.
#include "frontend/dialogs/CQuickHelpDlg.h"

#include "frontend/dialogs/DialogLayout.h"

// Shows help pages chosen by a column of buttons, all driven by this table. MakeTemplate makes one
// button per row, OnCommand finds the row by button id, and OnTopic loads its string and title
// into the page. The ids leave out 1002 and 1013, which belong to the text and the frame. A new
// topic needs an unused id, a string-table text and a higher QuickHelpTopicCount.
const QuickHelpTopic QuickHelpTopics[QuickHelpTopicCount] = {
    {1005, "*移動操作", 129, "■ 移動操作 ■", false},
    {1006, "*目的", 132, "■ 目的 ■", false},
    {1007, "移動と時間", 133, "■ 移動と時間 ■", false},
    {1008, "発掘", 136, "■ ヒントと発掘 ■", false},
    {1009, "埋蔵物", 134, "■ 埋蔵物・その１ ■", false},
    {1012, "埋蔵物２", 135, "■ 埋蔵物・その２ ■", true},
    {1010, "*情報管理", 131, "■ 情報管理 ■", false},
    {1015, "*システム", 130, "■ システム ■", false},
    {1014, "戦闘", 137, "■ 戦闘 ■", false},
    {1016, "*食事と排便", 138, "■ 食事と排便 ■", false},
    {1021, "街", 156, "■ 街 ■", false},
    {1017, "武器", 152, "■ 武器 ■", false},
    {1018, "資金調達", 154, "■ 資金調達 ■", false},
    {1019, "迷路", 155, "■ 迷路 ■", true},
    {1011, "*序盤", 153, "■ 序盤 ■", true},
    {1022, "モンスター", 157, "■ モンスター ■", false},
    {1023, "目的２", 158, "■ 目的・追記 ■", true},
    {1020, "*行動操作", 159, "■ 行動操作 ■", false},
    {1024, "表示", 259, "■ 表示 ■", false},
};

namespace {

DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "クイックヘルプ";
  t.width = 640;
  t.height = 452;
  // The topic buttons stand in a column on the left; hidden ones keep their place.
  const int buttonLeft = 12, buttonWidth = 116, buttonHeight = 20, pitch = 21;
  // The 19 buttons start at 12 and step by 21, so the last spans 390 to 410. A twentieth would
  // reach down to 431 and overlap the note that starts at 418.
  int top = 12;
  for (const QuickHelpTopic& topic : QuickHelpTopics) {
    const CRect rect(buttonLeft, top, buttonLeft + buttonWidth, top + buttonHeight);
    t.controls.push_back(topic.hidden ? HiddenButton(topic.buttonId, topic.caption, rect)
                                      : PushButton(topic.buttonId, topic.caption, rect));
    top += pitch;
  }
  t.controls.push_back(GroupBox(CQuickHelpDlg::IDC_HELP_FRAME, "", CRect(140, 6, 628, 404)));
  t.controls.push_back(LabelControl(CQuickHelpDlg::IDC_HELP_TEXT, "", CRect(152, 28, 616, 396)));
  t.controls.push_back(LabelControl(IDC_STATIC, "「*」印の付加されたメッセージは、重要項目です。", CRect(12, 418, 440, 438)));
  t.controls.push_back(PushButton(IDOK, "OK", CRect(452, 414, 532, 440), true));
  t.controls.push_back(HiddenButton(IDCANCEL, "キャンセル", CRect(544, 414, 624, 440)));
  return t;
}

}  // namespace

CQuickHelpDlg::CQuickHelpDlg(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

BOOL CQuickHelpDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Needs the base call above, which attaches m_frame, because OnTopic sets the frame's title
  // directly.
  OnTopic(QuickHelpTopics[0].stringId, QuickHelpTopics[0].title);
  return TRUE;
}

void CQuickHelpDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HELP_FRAME, m_frame);
  DDX_Text(pDX, IDC_HELP_TEXT, m_helpText);
}

BOOL CQuickHelpDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    // Ids that match no topic, such as OK, fall through to the base class. A topic must therefore
    // not use the id of a standard button.
    for (const QuickHelpTopic& topic : QuickHelpTopics) {
      if (topic.buttonId == LOWORD(wParam)) {
        OnTopic(topic.stringId, topic.title);
        return TRUE;
      }
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

// The title goes straight to the frame window, while the page text passes through m_helpText and
// reaches its label only with UpdateData(FALSE).
void CQuickHelpDlg::OnTopic(UINT nStringId, LPCTSTR lpszTitle) {
  m_helpText.LoadString(nStringId);
  m_frame.SetWindowText(lpszTitle);
  UpdateData(FALSE);
}
