// The town screen and its facilities, the logos, the refiner's arrival and settlement tables
// and the death screen, probed by pixels at hand-worked positions.
#include <map>

#include "tests/frontend/ScreenProbes.h"
#include "frontend/shell/CGameApp.h"
#include "res/Resources.h"

namespace {

using namespace screen_probes;

// Each test leaves the logos unloaded and the platform unknown, as a new process has them.
class TownScreenTest : public ScreenTest {
 protected:
  void TearDown() override {
    ForgetTownLogos();
    ScreenTest::TearDown();
  }

  // Puts both logo files into the current directory under the bare names that the tests open and
  // remove. copy_file without options throws when the target exists, so a test calls this once, in
  // a directory that does not hold them yet.
  static void CopyLogos() {
    for (const char* name : {"logo.emf", "brinmoorlogo.emf"}) {
      std::filesystem::copy_file(std::filesystem::path(GRAVELORN_SOURCE_DIR) / "assets" / name, name);
    }
  }

  // Counts the boxes recorded since the test began, not since the last paint: two missing logos
  // give 2 after one paint of the town menu and 4 after two.
  int LogoBoxes() const {
    int n = 0;
    for (const auto& record : m_boxes->Records()) n += record.caption == "ロゴ読み込み失敗";
    return n;
  }

};

// Whether the screen pixel at (x, y) is one of the picture's pixels around the place that a
// stretch over 800 x 600 takes it from.
bool ShowsPicture(const QImage& screen, const QImage& picture, int x, int y) {
  // Whole-number scaling: for a picture 640 wide, x = 799 gives 799 * 640 / 800 = 639, its last
  // column. A stretch may round to a neighbour instead, so one exact match among the nine pixels
  // around that place is enough, and the clamp keeps the search inside the picture at its edges.
  const int px = x * picture.width() / 800, py = y * picture.height() / 600;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int sx = std::clamp(px + dx, 0, picture.width() - 1), sy = std::clamp(py + dy, 0, picture.height() - 1);
      if (screen.pixel(x, y) == picture.pixel(sx, sy)) return true;
    }
  }
  return false;
}

struct PictureRow {
  int facility;
  int bitmap;  // 0: the screen stays black
  const char* what;
};

TEST_F(TownScreenTest, EachFacilityStretchesItsPictureOverTheWholeWindow) {
  const PictureRow rows[] = {
      {0, 159, "town menu"},   {1, 160, "food and tools"}, {2, 161, "weapons and armour"},
      {3, 163, "jewel sale"},  {4, 163, "antique sale"},   {5, 162, "rest facility"},
      {6, 232, "add floor"},   {7, 160, "the shop picture alone"}, {8, 0, "no such facility"},
      {-1, 0, "no such facility"},
  };
  for (const PictureRow& row : rows) {
    View().m_townFacility = row.facility;
    const QImage& screen = Paint();
    if (row.bitmap == 0) {
      EXPECT_EQ(CountColour(screen, CRect(0, 0, 800, 600), kBlack), 800 * 600) << row.what;
      continue;
    }
    const QImage picture = LoadResourceBitmap(row.bitmap);
    // Fatal, because ShowsPicture on an empty picture would clamp to an upper bound of -1, below
    // its lower bound.
    ASSERT_FALSE(picture.isNull()) << row.bitmap;
    // Probes clear of any text: the corners and the bottom strip under the text rectangle.
    for (auto [x, y] : {std::pair{0, 0}, {799, 0}, {0, 599}, {799, 599}, {400, 599}, {200, 590}, {600, 580}}) {
      EXPECT_TRUE(ShowsPicture(screen, picture, x, y)) << row.what << " at " << x << ", " << y;
    }
  }
}

// Every picture shown in turn, twice: the kept ones stay within their bytes, and a picture
// dropped and loaded again paints the same screen.
TEST_F(TownScreenTest, KeptPicturesStayWithinTheirBytesAndRepaintTheSame) {
  std::map<int, QImage> first;
  for (int round = 0; round < 2; ++round) {
    for (int facility = 0; facility <= 7; ++facility) {
      View().m_townFacility = facility;
      const QImage screen = Paint().copy();
      EXPECT_LE(CGameView::HeldScreenPictureBytes(), CGameView::ScreenPictureBudgetBytes()) << facility;
      // Something must be held after a paint, or the upper limit above would also be met by
      // keeping nothing at all.
      EXPECT_GT(CGameView::HeldScreenPictureBytes(), 0u) << facility;
      if (round == 0) first[facility] = screen;
      else EXPECT_TRUE(screen == first[facility]) << "facility " << facility << " painted differently";
    }
  }
}

// Facility 7 paints picture 160 without text and facility 1 paints the same picture with text, so
// the difference between the two screens is the food shop's title, menu and shadow alone.
TEST_F(TownScreenTest, TheTitleAndMenuStandInsideTheTextRectangleWithTheirShadow) {
  CGameView& view = View();
  view.m_townFacility = 7;
  const QImage bare = Paint();
  Snap("town-shop-bare");
  for (int facility : {1, 2, 5}) {
    view.m_townFacility = facility;
    const QImage& screen = Paint();
    Snap(facility == 1 ? "town-food" : facility == 2 ? "town-weapons" : "town-rest");
    // The weapon shop and the rest facility have other pictures, so a difference from the bare
    // screen would show more than text; here they are painted only for their snapshots.
    if (facility != 1) continue;
    // 800 x 600: T = (40, 25, 760, 575); the shadow reaches 3 further right and down.
    const CRect changed = DiffBox(bare, screen);
    EXPECT_TRUE(Contains(CRect(40, 25, 763, 578), changed)) << Describe(changed);
    EXPECT_LT(changed.left, 48) << "the title starts at T's left";
    EXPECT_LT(changed.top, 40) << "the title starts at T's top";
    // H is 575 - 25 = 550, so the menu starts about 550 / 7 = 78 below the top, near the end of
    // this strip. The shadow is looked for in the same strip moved by 3 both ways, which lets the
    // two corners be compared.
    const CRect title = ColourBox(screen, CRect(40, 25, 760, 25 + 85), kWhite);
    const CRect titleShadow = ColourBox(screen, CRect(43, 28, 763, 28 + 85), kBlack);
    EXPECT_NEAR(titleShadow.left, title.left + 3, 1) << "the black copy lies 3 to the right";
    EXPECT_NEAR(titleShadow.top, title.top + 3, 1) << "and 3 down";
    EXPECT_GT(CountColour(screen, CRect(40, 25 + 85, 760, 575), kWhite), 500)
        << "the menu lines start H/7 below T's top";
  }
  view.m_townFacility = 2;
  const QImage weapons = Paint();
  view.m_townFacility = 1;
  EXPECT_NE(DiffBox(weapons, Paint()).Width(), 0) << "each shop has its own picture and menu";
}

TEST_F(TownScreenTest, AMessageInTownStandsAloneOnTheBlackScreen) {
  CGameView& view = View();
  view.m_messageQueue.Add("所持金が足りません。");
  const QImage& line = Paint();
  Snap("town-one-line-message");
  EXPECT_EQ(view.m_message, "所持金が足りません。");
  EXPECT_EQ(Pixel(line, 0, 599), kBlack) << "no picture under a message";
  EXPECT_GT(CountColour(line, CRect(0, 250, 800, 350), kWhite), 100) << "the line is white on black";
  EXPECT_EQ(CountColour(line, CRect(0, 0, 800, 250), kWhite) + CountColour(line, CRect(0, 350, 800, 600), kWhite), 0);
  EXPECT_EQ(view.m_backDC->GetBkMode(), OPAQUE) << "the colours set for the message do not stay behind";

  // Set directly, past the queue. The line break turns the bare white line into a white box with
  // black text. The probe at (800 / 15, 600 / 15) = (53, 40) falls on the box but outside the area
  // searched for glyphs, which starts at (66, 50).
  view.m_message = "二行の\n知らせ";
  const QImage& boxed = Paint();
  Snap("town-boxed-message");
  EXPECT_EQ(Pixel(boxed, 800 / 15, 600 / 15), kWhite) << "the white box";
  EXPECT_GT(CountColour(boxed, CRect(800 / 12, 600 / 12, 800 - 800 / 12, 600 / 6), kBlack), 50)
      << "black glyphs in the box";

  view.m_message.Empty();
  EXPECT_TRUE(ShowsPicture(Paint(), LoadResourceBitmap(159), 0, 599)) << "the menu comes back";
}

TEST_F(TownScreenTest, TheAddFloorQuestionIsWrappedInTheNarrowedRectangle) {
  CGameView& view = View();
  view.m_townFacility = 6;
  const QImage& screen = Paint();
  Snap("town-add-floor");
  // The client rectangle scaled about its centre to 760 wide: (20, 15, 780, 585).
  const CRect text = ColourBox(screen, CRect(0, 0, 800, 600), kWhite);
  EXPECT_TRUE(Contains(CRect(20, 15, 780, 585), text)) << Describe(text);
  EXPECT_LT(text.left, 50) << "lines begin at the left of the narrowed rectangle";
  EXPECT_LT(text.top, 30);
  EXPECT_GT(text.bottom, 400) << "seven paragraphs reach well down";
  const CRect shadow = ColourBox(screen, CRect(0, 0, 800, 600), kBlack);
  EXPECT_FALSE(shadow.IsRectEmpty());
}

TEST_F(TownScreenTest, TheLogosStandOnTheTownMenuOfTheNtFamilyOnly) {
  CopyLogos();
  CGameView& view = View();
  // Painted first, while no logo is loaded: it shows that the menu leaves them unread on this
  // platform, and it gives the plain screen that the logos are compared with.
  theOsVersionInfo.dwPlatformId = 1;
  const QImage without = Paint();
  EXPECT_EQ(theLogoMetafile, nullptr) << "not even loaded elsewhere";

  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  const QImage& with = Paint();
  Snap("town-menu");
  ASSERT_NE(theLogoMetafile, nullptr);
  ASSERT_NE(theBrinmoorLogoMetafile, nullptr);
  EXPECT_EQ(LogoBoxes(), 0);
  // 800 x 600: M = 100, L = 88 / 2 = 44: (574, 20, 774, 108); N = 80, K = 48 / 2 = 24: (614, 532, 774, 580).
  const CRect top(574, 20, 774, 108), bottom(614, 532, 774, 580);
  const CRect changed = DiffBox(without, with);
  EXPECT_TRUE(Contains(CRect(574, 20, 774, 580), changed)) << Describe(changed);
  // The box of all changes may span 574..774 by 20..580 and so takes in the gap between the logos,
  // rows 108 to 531. Sorting each changed pixel by rectangle catches a stray mark there, which the
  // box alone would let through. PtInRect leaves out the right and bottom edges.
  int inTop = 0, inBottom = 0, elsewhere = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (without.pixel(x, y) == with.pixel(x, y)) continue;
      if (top.PtInRect(CPoint(x, y))) ++inTop;
      else if (bottom.PtInRect(CPoint(x, y))) ++inBottom;
      else ++elsewhere;
    }
  }
  EXPECT_GT(inTop, 500) << "the game's logo at the top right";
  EXPECT_GT(inBottom, 300) << "the maker's logo at the bottom right";
  EXPECT_EQ(elsewhere, 0);

  // The logos are already loaded by now, so two equal screens show that these facilities choose
  // not to draw them, not that there was nothing to draw.
  for (int facility : {1, 5, 7}) {
    view.m_townFacility = facility;
    theOsVersionInfo.dwPlatformId = 1;
    const QImage plain = Paint();
    theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
    EXPECT_EQ(DiffBox(plain, Paint()).Width(), 0) << "facility " << facility << " shows no logo";
  }
}

// The logos read on a worker from start-up are the ones the town menu's first paint shows,
// with the same pixels; missing ones are still reported by that paint, and a logo the
// town already holds is kept.
TEST_F(TownScreenTest, LogosReadSinceStartUpReachTheFirstTownMenu) {
  CopyLogos();
  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  const QImage direct = Paint().copy();
  ASSERT_NE(theLogoMetafile, nullptr);
  ForgetTownLogos();

  // Set again after each release, so that every part starts on the NT family, where the town menu
  // draws its logos, whatever the release left in the global.
  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  CGameView::PreloadTownScreen();
  EXPECT_EQ(theLogoMetafile, nullptr) << "the town's only once it asks for them";
  const QImage& preloaded = Paint();
  EXPECT_EQ(LogoBoxes(), 0);
  EXPECT_NE(theLogoMetafile, nullptr);
  EXPECT_NE(theBrinmoorLogoMetafile, nullptr);
  EXPECT_TRUE(preloaded == direct) << "the same first screen";
  ForgetTownLogos();

  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  const HENHMETAFILE held = theLogoMetafile = GetEnhMetaFileA("logo.emf");
  ASSERT_NE(held, nullptr);
  CGameView::PreloadTownScreen();
  // Only the first logo is held beforehand. Claiming must leave that handle alone and fill the
  // empty second one, so one call covers both cases.
  CGameView::ClaimPreloadedTownLogos();
  EXPECT_EQ(theLogoMetafile, held) << "the one held is kept, the one read deleted";
  EXPECT_NE(theBrinmoorLogoMetafile, nullptr);
  ForgetTownLogos();

  // With the files gone the preload has nothing to hand over. The count of boxes was 0 until here,
  // so the 2 found below were raised in this last part, one for each logo.
  for (const char* name : {"logo.emf", "brinmoorlogo.emf"}) std::filesystem::remove(name);
  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  CGameView::PreloadTownScreen();
  Paint();
  EXPECT_EQ(LogoBoxes(), 2) << "read again by the paint, and reported";
  EXPECT_EQ(theLogoMetafile, nullptr);
}

TEST_F(TownScreenTest, AMissingLogoIsReportedAtEveryPaintUntilItCanBeRead) {
  theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
  const QImage& first = Paint();
  ASSERT_EQ(LogoBoxes(), 2);
  const auto& records = m_boxes->Records();
  const auto& logo = records[records.size() - 2];
  const auto& maker = records.back();
  EXPECT_EQ(logo.text, "logo.emfの読み込みに失敗しました");
  EXPECT_EQ(maker.text, "brinmoorlogo.emfの読み込みに失敗しました");
  EXPECT_EQ(logo.type & MB_ICONMASK, UINT{MB_ICONSTOP});
  EXPECT_TRUE(ShowsPicture(first, LoadResourceBitmap(159), 0, 599)) << "the menu is still drawn";

  Paint();
  EXPECT_EQ(LogoBoxes(), 4) << "tried again";
  View().m_townFacility = 1;
  Paint();
  EXPECT_EQ(LogoBoxes(), 4) << "only the town menu reads the logos";

  // The files appear only now. The first of the two paints reads them and the second uses the kept
  // handles, so the count stays at 4.
  CopyLogos();
  View().m_townFacility = 0;
  Paint();
  Paint();
  EXPECT_EQ(LogoBoxes(), 4) << "read once, kept";
  EXPECT_NE(theLogoMetafile, nullptr);
}

TEST_F(TownScreenTest, TheSaleListsAreWrittenOverTheirPicture) {
  CGameView& view = View();
  for (int i = 0; i < 3; ++i) {
    // Each item goes into both lists as the same pointer, and each line begins with its key: '1' +
    // i gives [1], [2] and [3].
    auto* jewel = new ZQV_Item(ZQV_ItemJewel, i, MakeGrade(i, i));
    jewel->m_count = 1;
    view.m_data.m_ownedJewels.Add(jewel);
    view.m_workItems.Add(jewel);
    view.m_saleLines.Add(CString("[") + char('1' + i) + "] " + jewel->FormatListRow(FALSE));
  }
  view.m_saleTitle = "宝石売却";
  view.m_salePage = 0;
  view.m_saleRowsPerPage = 9;
  for (int facility : {3, 4}) {
    view.m_townFacility = facility;
    const QImage& screen = Paint();
    if (facility == 3) Snap("town-jewel-sale");
    const QImage picture = LoadResourceBitmap(163);
    EXPECT_TRUE(ShowsPicture(screen, picture, 400, 599)) << facility << ": the picture stays under the list";
    EXPECT_TRUE(ShowsPicture(screen, picture, 799, 0)) << facility;
    // Rows of 600 / 11 = 54 under the title row, from 800 / 80 = 10 down.
    EXPECT_GT(CountColour(screen, CRect(10, 10 + 54, 790, 10 + 4 * 54), kWhite), 300) << facility << ": the rows";
  }
  // Drops the pointers shared with m_ownedJewels, so that the work list refers to none of these
  // items when the view goes.
  view.m_workItems.RemoveAll();
}

TEST_F(TownScreenTest, TheRefinerArrivalTextStandsOverItsPicture) {
  CGameView& view = View();
  TRV_FieldFloor* floor = PutOnFloor(view, 4, 4, 0);
  Cell(floor, 0, 0)->SetCellKind(CellRefiner);
  view.m_prompt = PromptRefiner;
  const QImage& screen = Paint();
  Snap("refiner-arrival");
  const QImage picture = LoadResourceBitmap(173);
  EXPECT_TRUE(ShowsPicture(screen, picture, 0, 599));
  EXPECT_TRUE(ShowsPicture(screen, picture, 799, 599));
  // Inset by W/20 and H/20: (40, 30, 760, 570).
  const CRect text = ColourBox(screen, CRect(0, 0, 800, 600), kWhite);
  EXPECT_TRUE(Contains(CRect(40, 30, 760, 570), text)) << Describe(text);
  EXPECT_LT(text.left, 70);
  EXPECT_LT(text.top, 45);
  EXPECT_GT(text.bottom, 350) << "the question at the end is far down";

  view.m_messageQueue.Add("まだ読んでいない知らせ");
  const QImage& waiting = Paint();
  EXPECT_EQ(Pixel(waiting, 0, 599), kBlack) << "messages come first";
}

TEST_F(TownScreenTest, DeathIsAWhiteWordInTheMiddle) {
  CGameView& view = View();
  view.m_data.m_hitPoints = 0;
  for (auto [w, h] : {std::pair{800, 600}, {1200, 500}}) {
    const QImage& screen = Paint(w, h);
    Snap(w == 800 ? "death" : "death-wide");
    const CRect word = ColourBox(screen, CRect(0, 0, w, h), kWhite);
    ASSERT_FALSE(word.IsRectEmpty()) << w;
    // For a centred word left + right equals the width, so a tolerance of 8 on the sum lets the
    // centre be off by 4. Down the screen it is a tenth of the height: 60 at 600 rows, or 30 for
    // the centre.
    EXPECT_NEAR(word.left + word.right, w, 8) << w << ": centred across";
    EXPECT_NEAR(word.top + word.bottom, h, 0.1 * h) << w << ": centred down";
    // The 4:3 frame is 800 wide at 800 x 600 and 4 * 500 / 3 = 666 at 1200 x 500, so in the wide
    // window the word must be wider than 133 and narrower than 333.
    const int frameWidth = std::min(w, 4 * h / 3);
    EXPECT_GT(word.Width(), frameWidth / 5) << w << ": two large glyphs, sized by the 4:3 frame";
    EXPECT_LT(word.Width(), frameWidth / 2) << w << ": not by the longer side";
    EXPECT_EQ(Pixel(screen, 0, 0), kBlack) << w;
  }
}

}  // namespace
