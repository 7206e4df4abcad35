// ReportFileError: the game view's message box for a failed save or load.
#pragma once

#include "platform/afx/AfxTypes.h"

// bSaving not 0: "セーブに失敗しました。" captioned "保存失敗"; 0: "ロードに失敗しました。"
// captioned "読込失敗"; both with the exclamation icon, owned by pOwner (the view).
// Returns the button pressed.
int ReportFileError(void* pOwner, int bSaving);
