// The report texts of the file and archive exceptions, and their reporting.
#include "platform/afx/CException.h"

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "platform/afx/CFile.h"
#include "platform/afx/MessageBox.h"

namespace {

CString WithFile(const CString& fileName, LPCTSTR text) {
  CString out;
  // Passing the text as an argument to "%s" keeps a percent sign in it from being read as a
  // format.
  if (fileName.IsEmpty()) out.Format("%s", text);
  else out.Format("ファイル「%s」: %s", CFile::OsPath(fileName).GetString(), text);  // as the OS names it
  return out;
}

}  // namespace

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  // The help context is already zeroed here, even when there is no buffer to fill.
  if (!lpszError || nMaxError == 0) return FALSE;
  CString text = GetErrorMessage();
  // One place is kept for the terminator: with nMaxError 10 and a text of length 30, n is 9 and
  // the zero goes to index 9.
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), nMaxError - 1);
  std::memcpy(lpszError, text.GetString(), n);
  lpszError[n] = '\0';
  // A truncated text still counts as TRUE.
  return text.IsEmpty() ? FALSE : TRUE;
}

int CException::ReportError(UINT nType, UINT) const {
  // Only the icon bits are tested, so button flags passed by the caller stay as they are.
  if ((nType & MB_ICONMASK) == 0) nType |= MB_ICONEXCLAMATION;
  return AfxMessageBox(GetErrorMessage(), nType);
}

const char* CException::what() const noexcept {
  try {
    // The member keeps the characters alive after the return; the pointer holds until the next
    // what() call or the end of the exception.
    m_what = GetErrorMessage().Str();
  } catch (...) {
    // Building the text can throw, and an exception leaving a noexcept function would end the
    // program.
    return "CException";
  }
  return m_what.c_str();
}

CString CArchiveException::GetErrorMessage() const {
  // Indexed by cause, so the order must follow the enum in the header.
  static const char* const texts[] = {
      "エラーはありません。",
      "データの読み書き中に不明なエラーが発生しました。",
      "読み込み用に開いたデータに書き込もうとしました。",
      "データが途中で終わっています。",
      "書き込み用に開いたデータから読み込もうとしました。",
      "データが壊れています (不正な参照番号)。",
      "データが壊れています (不明なクラス、または期待と異なるクラス)。",
      "データの版が合いません。",
  };
  // A cause outside 0..7, such as 8 or -1, gets the text of genericException.
  int cause = (m_cause >= 0 && m_cause <= badSchema) ? m_cause : genericException;
  return WithFile(m_strFileName, texts[cause]);
}

CString CFileException::GetErrorMessage() const {
  static const char* const texts[] = {
      "エラーはありません。",
      "ファイルの操作中に不明なエラーが発生しました。",
      "ファイルが見つかりません。",
      "パスが正しくありません。",
      "開いているファイルが多すぎます。",
      "ファイルへのアクセスが拒否されました。",
      "ファイルが正しくありません。",
      "現在のフォルダーは削除できません。",
      "フォルダーがいっぱいです。",
      "ファイル位置の移動に失敗しました。",
      "ファイルの入出力でエラーが発生しました。",
      "ファイルは他のプログラムが使用中です。",
      "ファイルの一部がロックされています。",
      "ディスクがいっぱいです。",
      "ファイルの終わりを越えて読み込もうとしました。",
  };
  // endOfFile (14) must stay the last cause and the last text, as it bounds the index.
  int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
  return WithFile(m_strFileName, texts[cause]);
}

int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: return badPath;
    case EMFILE: case ENFILE: return tooManyOpenFiles;
    case EACCES: case EPERM: case EROFS: return accessDenied;
    case EISDIR: case EBADF: case EINVAL: return invalidFile;
    case EBUSY: return sharingViolation;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ENOSPC: case EDQUOT: case EFBIG: return diskFull;
    case EEXIST: return accessDenied;
    // Also taken for -1, the "no errno" value.
    default: return genericException;
  }
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) { throw CArchiveException(cause, lpszArchiveName); }

// The cause is not derived from lOsError; a caller holding only an errno maps it with
// OsErrorToException first.
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  throw CFileException(cause, lOsError, lpszFileName);
}
