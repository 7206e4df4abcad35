// The information dialog: template 151 and the texts it shows.
#include "frontend/dialogs/CInfoDlg.h"

#include "frontend/dialogs/DialogLayout.h"
#include "game/ZQV_Data.h"

namespace {

// Shows a snapshot of the player's money, fame and collection rates as plain text. The constructor
// registers the template built here, and when the dialog opens OnInitDialog formats the values
// from ZQV_Data into strings, which DoDataExchange carries to the labels. Nothing is written back
// to the game data, and a value that changes while the dialog is open is not refreshed.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "諸情報";
  t.width = 300;
  t.height = 214;
  const int labelLeft = 20, valueLeft = 140, right = 280;
  auto row = [&](int top) { return CRect(labelLeft, top, valueLeft - 8, top + 20); };
  auto value = [&](int top) { return CRect(valueLeft, top, right, top + 20); };
  t.controls = {
      LabelControl(IDC_STATIC, "所持金", row(16)),
      LabelControl(CInfoDlg::IDC_INFO_MONEY, "", value(16)),
      LabelControl(IDC_STATIC, "名声", row(46)),
      LabelControl(CInfoDlg::IDC_INFO_FAME, "", value(46)),
      LabelControl(IDC_STATIC, "宝石収集率", row(76)),
      LabelControl(CInfoDlg::IDC_INFO_JEWELS, "", value(76)),
      LabelControl(IDC_STATIC, "骨董品収集率", row(106)),
      LabelControl(CInfoDlg::IDC_INFO_ANTIQUES, "", value(106)),
      {WndKind::Static, IDC_STATIC, "希少品収集率", row(136), SS_LEFT},
      {WndKind::Static, CInfoDlg::IDC_INFO_RARE, "", value(136), SS_LEFT},
      PushButton(IDOK, "OK", CRect(110, 174, 190, 200), true),
      HiddenButton(IDCANCEL, "キャンセル", CRect(200, 174, 280, 200)),
  };
  return t;
}

// "%d種 ( %d%% )": the kinds held and their share of all kinds, in whole per cent.
CString CollectionRate(INT_PTR held, int kinds) {
  CString text;
  // Multiplied before dividing, and the fraction is dropped: 7 of 40 kinds gives 700 / 40 = 17,
  // and 199 of 200 gives 99, so 100 appears only once held reaches kinds. kinds must not be 0.
  text.Format("%d種 ( %d%% )", static_cast<int>(held), static_cast<int>(held * 100 / kinds));
  return text;
}

}  // namespace

CInfoDlg::CInfoDlg(ZQV_Data* pData, CWnd* pParent) : CDialog(IDD, pParent), m_pData(pData) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

BOOL CInfoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_money.Format("%I64d", m_pData->m_money);
  // Summed in 64 bits: two large values from a save file must not overflow.
  m_fame.Format("%I64d", LONGLONG{m_pData->m_killReward} + m_pData->m_fame);
  m_jewels = CollectionRate(m_pData->m_ownedJewels.GetSize(), JewelKinds);
  m_antiques = CollectionRate(m_pData->m_ownedAntiques.GetSize(), AntiqueKinds);
  m_rare.Empty();
  // The exchange made by the base call above still had empty strings, so the formatted ones need
  // this second one to reach the labels.
  UpdateData(FALSE);
  return TRUE;
}

void CInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_INFO_FAME, m_fame);
  DDX_Text(pDX, IDC_INFO_MONEY, m_money);
  DDX_Text(pDX, IDC_INFO_RARE, m_rare);
  DDX_Text(pDX, IDC_INFO_JEWELS, m_jewels);
  DDX_Text(pDX, IDC_INFO_ANTIQUES, m_antiques);
}
