// ReportFileError: the two texts and captions of a failed save or load.
#include "game/FileErrorReport.h"

#include "platform/afx/MessageBox.h"

int ReportFileError(void* pOwner, int bSaving) {
  if (bSaving) return AfxShowMessageBox(pOwner, "セーブに失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
  return AfxShowMessageBox(pOwner, "ロードに失敗しました。", "読込失敗", MB_ICONEXCLAMATION);
}
