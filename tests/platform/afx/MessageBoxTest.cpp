// The message-box routing point, the recording router and the exceptions' reports.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/afx/Afx.h"

namespace {

TEST(MessageBoxRouting, DefaultButtonOfEachType) {
  struct Row { UINT type; int answer; const char* why; };
  // The type packs the button set, the icon and the default button into one number. The icon must
  // not affect the answer, and a default beyond the last button falls back to the first.
  const Row rows[] = {
      {MB_OK, IDOK, "OK"},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL, "second of OK/Cancel"},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO, "No as default"},
      {MB_YESNO, IDYES, "Yes first"},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL, "third of three"},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY, "Retry"},
      {MB_RETRYCANCEL, IDRETRY, "Retry first"},
      {MB_YESNO | MB_DEFBUTTON3, IDYES, "no third button: the first"},
  };
  for (const Row& r : rows) EXPECT_EQ(AfxDefaultButtonAnswer(r.type), r.answer) << r.why;
}

TEST(MessageBoxRouting, RecorderSeesEveryBoxAndAnswersFromItsScript) {
  AfxSetAppName("Gravelorn");
  int owner = 0;
  {
    RecordingMessageBoxRouter recorder;
    // One answer is scripted for two boxes. The first box has only an OK button, so IDNO can only
    // come from the script; the second gets IDNO from MB_DEFBUTTON2, where plain MB_YESNO would
    // give IDYES.
    recorder.ScriptAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("データが壊れています", MB_ICONEXCLAMATION), IDNO);
    EXPECT_EQ(AfxShowMessageBox(&owner, "ゲームを終了しますか？", "アプリケーションの終了", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
              IDNO) << "after the script, the default button";
    ASSERT_EQ(recorder.Records().size(), 2u);
    // AfxMessageBox takes no owner or caption: the owner is recorded as null and the caption is
    // the application name set above.
    EXPECT_EQ(recorder.Records()[0].owner, nullptr);
    EXPECT_EQ(recorder.Records()[0].text, "データが壊れています");
    EXPECT_EQ(recorder.Records()[0].caption, "Gravelorn");
    EXPECT_EQ(recorder.Records()[0].type, 48u);
    EXPECT_EQ(recorder.Records()[1].owner, &owner);
    EXPECT_EQ(recorder.Records()[1].caption, "アプリケーションの終了");
    {
      // The newest recorder receives the boxes, so "inner" is missing from the outer list, which
      // goes from two records to three.
      RecordingMessageBoxRouter inner;
      AfxMessageBox("inner");
      EXPECT_EQ(inner.Records().size(), 1u);
    }
    AfxMessageBox("outer again");
    EXPECT_EQ(recorder.Records().size(), 3u) << "the outer recorder is back after the inner one";
  }
  // The last recorder has put back the empty state it found. The application name is global as
  // well, so it is cleared for later tests.
  EXPECT_EQ(AfxGetMessageBoxRouter(), nullptr);
  AfxSetAppName("");
}

TEST(ExceptionReports, JapaneseTextsNameTheFile) {
  RecordingMessageBoxRouter recorder;
  CArchiveException(CArchiveException::endOfFile, "data\\base.dat").ReportError();
  CFileException(CFileException::fileNotFound, ENOENT, "data\\0\\1.dat").ReportError(MB_OK | MB_ICONSTOP);
  // 99 is no known cause, and without a file name the message has no file part in front.
  CArchiveException(99).ReportError();
  ASSERT_EQ(recorder.Records().size(), 3u);
  // The path was given with a backslash and is shown with a slash.
  EXPECT_EQ(recorder.Records()[0].text, "ファイル「data/base.dat」: データが途中で終わっています。");
  EXPECT_EQ(recorder.Records()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION)) << "exclamation by default";
  EXPECT_EQ(recorder.Records()[1].text, "ファイル「data/0/1.dat」: ファイルが見つかりません。");
  EXPECT_EQ(recorder.Records()[1].type, static_cast<UINT>(MB_ICONSTOP)) << "an icon given is kept";
  EXPECT_EQ(recorder.Records()[2].text, "データの読み書き中に不明なエラーが発生しました。") << "an unknown cause reads as generic";

  // Room for seven characters and the terminator, less than the message needs.
  char buffer[8];
  EXPECT_TRUE(CArchiveException(CArchiveException::badClass).GetErrorMessage(buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer).size(), 7u) << "truncated to the buffer, terminated";
}

TEST(ExceptionReports, CatchByReferenceReportAndReturn) {
  RecordingMessageBoxRouter recorder;
  // Returns 1 only if the file opens. The CFileException handler must stand before the one for its
  // base class CException, which would otherwise catch it and report a box; the empty record list
  // at the end shows that it did not.
  auto load = []() -> int {
    try {
      CFile file("no such folder\\base.dat", CFile::modeRead | CFile::shareDenyNone);
      return 1;
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
      EXPECT_EQ(e.m_lOsError, ENOENT);
      EXPECT_EQ(e.m_strFileName, "no such folder\\base.dat");
      return 0;
    } catch (const CException& e) {
      e.ReportError();
      return 0;
    }
  };
  EXPECT_EQ(load(), 0);
  EXPECT_TRUE(recorder.Records().empty());
}

}  // namespace
