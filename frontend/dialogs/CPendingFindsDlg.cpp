// The pending finds: template 135 and one sorted line per find.
#include "frontend/dialogs/CPendingFindsDlg.h"

#include "frontend/dialogs/DialogLayout.h"
#include "game/ZQV_ItemArray.h"

namespace {

// Lists the finds of a ZQV_ItemArray, one text line each. OnInitDialog formats every item with
// LineOf and ties the item's pointer to its line.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "保留中の取得埋蔵品一覧";
  t.width = 420;
  t.height = 330;
  ControlTemplate finds = ListBoxControl(CPendingFindsDlg::IDC_FINDS, CRect(12, 32, 408, 280), false);
  // Sorting is by text, not by number, so a find from depth 10 comes before one from depth 2.
  finds.style |= LBS_SORT;
  t.controls = {
      LabelControl(IDC_STATIC, "掘り起こした埋蔵品の一覧", CRect(12, 10, 408, 28)),
      finds,
      PushButton(IDOK, "OK", CRect(316, 292, 408, 318), true),
      HiddenButton(IDCANCEL, "キャンセル", CRect(216, 292, 308, 318)),
      HiddenButton(CPendingFindsDlg::IDC_DISCARD, "捨てる", CRect(12, 292, 104, 318)),
  };
  return t;
}

CString LineOf(const ZQV_Item& find) {
  CString line;
  // Depth 0 marks a find from a treasure chest; any other value is printed as the depth it was dug
  // from.
  if (find.m_burialDepth != 0)
    line.Format("深さ %d で取得した%s", find.m_burialDepth, find.GetBaseName());
  else
    line.Format("宝箱から取得した%s", find.GetBaseName());
  return line;
}

}  // namespace

CPendingFindsDlg::CPendingFindsDlg(ZQV_ItemArray* pItems, CWnd* pParent) : CDialog(IDD, pParent), m_pItems(pItems) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

BOOL CPendingFindsDlg::OnInitDialog() {
  // Must come first: its data exchange attaches m_list to the list box filled below.
  CDialog::OnInitDialog();
  for (INT_PTR i = 0; i < m_pItems->GetSize(); ++i) {
    ZQV_Item* find = m_pItems->GetItem(i);
    // In a sorted list the new line can land anywhere, so the returned position, not i, receives
    // the pointer.
    const int at = m_list.AddString(LineOf(*find));
    m_list.SetItemData(at, reinterpret_cast<DWORD_PTR>(find));
  }
  return TRUE;
}

void CPendingFindsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINDS, m_list);
}
