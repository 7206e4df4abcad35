// Metafiles played into a rectangle through the SVG conversion.
#include <QDir>
#include <QTemporaryDir>

#include "EmfWriter.h"
#include "GdiTestSupport.h"
#include "platform/gdi/EnhMetaFile.h"

namespace {

using EnhMetaFileTest = MemoryDcTest;

// libEMF writes the picture into a temporary directory and the platform layer reads it back, so
// the reader is tested on a file it did not produce itself.
TEST_F(EnhMetaFileTest, PlaysScaledIntoTheRectangle) {
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath(QStringLiteral("two.emf")).toStdString();
  ASSERT_TRUE(WriteTwoColourMetafile(path.c_str()));
  HENHMETAFILE mf = GetEnhMetaFileA(path.c_str());
  ASSERT_NE(mf, nullptr);

  // The rectangle is 32 x 16, the picture's 2:1 shape at 0.16 of its size. Red should cover x from
  // 4 up to 20 and blue from 20 up to 36, so the probes at 8 and 32 stay clear of the edges.
  RECT bounds{4, 6, 36, 22};
  ASSERT_TRUE(PlayEnhMetaFile(&m_dc, mf, &bounds));
  EXPECT_EQ(Hex(At(8, 14)), Hex(RGB(255, 0, 0))) << "left half";
  EXPECT_EQ(Hex(At(32, 14)), Hex(RGB(0, 0, 255))) << "right half";
  EXPECT_EQ(At(2, 14), m_background) << "left of the rectangle";
  EXPECT_EQ(At(20, 26), m_background) << "below the rectangle";
  EXPECT_EQ(At(38, 14), m_background) << "right of the rectangle";

  // A rectangle without width counts as success with nothing to draw.
  RECT empty{10, 10, 10, 20};
  EXPECT_TRUE(PlayEnhMetaFile(&m_dc, mf, &empty));
  EXPECT_TRUE(DeleteEnhMetaFile(mf));
}

TEST_F(EnhMetaFileTest, TheGamesLogoPlaysAtItsOwnSize) {
  // The surface is larger than the target rectangle, leaving a strip on the right where stray
  // drawing would show.
  MakeSurface(760, 350, RGB(10, 20, 30));
  HENHMETAFILE mf = GetEnhMetaFileA(GRAVELORN_SOURCE_DIR "/assets/logo.emf");
  ASSERT_NE(mf, nullptr);
  RECT bounds{10, 10, 740, 332};  // the picture's own 730 x 322
  ASSERT_TRUE(PlayEnhMetaFile(&m_dc, mf, &bounds));
  // The picture is played unscaled, so each probe is the rectangle's origin (10, 10) plus a
  // position within the picture.
  EXPECT_EQ(Hex(At(10 + 27, 10 + 160)), Hex(RGB(0xEC, 0xBA, 0x40))) << "the gold border";
  EXPECT_EQ(Hex(At(10 + 40, 10 + 100)), Hex(RGB(0x16, 0x1E, 0x3A))) << "the plate inside it";
  EXPECT_EQ(At(10 + 5, 10 + 5), m_background) << "outside the plate's cut corner";
  EXPECT_EQ(At(750, 20), m_background) << "right of the rectangle";
  DeleteEnhMetaFile(mf);
}

TEST_F(EnhMetaFileTest, MissingOrDamagedFilesGiveNoHandle) {
  QTemporaryDir dir;
  EXPECT_EQ(GetEnhMetaFileA(QDir(dir.path()).filePath("none.emf").toStdString().c_str()), nullptr);
  const std::string junk = QDir(dir.path()).filePath("junk.emf").toStdString();
  FILE* f = std::fopen(junk.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The file exists and can be opened, so only its content can make the load fail.
  std::fputs("not a metafile at all", f);
  std::fclose(f);
  EXPECT_EQ(GetEnhMetaFileA(junk.c_str()), nullptr);
  EXPECT_FALSE(DeleteEnhMetaFile(nullptr));
}

TEST_F(EnhMetaFileTest, BackslashesInTheNameStandForSlashes) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("sub");
  const std::string real = QDir(dir.path()).filePath("sub/logo.emf").toStdString();
  ASSERT_TRUE(WriteTwoColourMetafile(real.c_str()));
  // On a POSIX system a backslash is an ordinary file name character, so this path opens only if
  // the loader converts it.
  const std::string windowsStyle = dir.path().toStdString() + "/sub\\logo.emf";
  HENHMETAFILE mf = GetEnhMetaFileA(windowsStyle.c_str());
  EXPECT_NE(mf, nullptr);
  DeleteEnhMetaFile(mf);
}

}  // namespace
