// The text screens at several window shapes. At 1024 x 768 every screen keeps the pixels
// it had before text was fitted into the window (hashes of those pictures). At wide and
// tall windows the lines are found in the pictures themselves: bands of ink rows, where ink
// is what the text changed on the screen, and each screen must show all of its lines, none
// cut and none run into another.
#include <QCryptographicHash>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "MazeSceneSupport.h"
#include "tests/frontend/ScreenProbes.h"
#include "frontend/shell/CGameApp.h"
#include "frontend/view/TownFacility.h"

namespace {

using namespace screen_probes;

// Names a state of the view that SetUpScene builds. PromptOnly, NoteF7F6 and MazePromptOnly have
// no row in kScenes: the test of the boxed texts uses them at the shapes of kShapes instead.
enum class Scene {
  Guidance246,
  Guidance247,
  Guidance254,
  PromptOnly,  // a boxed message of one short line: shows where the key prompt stands
  TownLine,
  TownMenu,
  TownMenuLogos,
  FoodShop,
  WeaponShop,
  Rest,
  AddFloor,
  JewelSale,
  AntiqueSale,
  RefinerArrival,
  Death,
  JewelSettlement,
  AntiqueSettlement,
  SettlementIntro,
  TreasureList,
  NoteF7F6,      // over the maze, on the up stairs where the note comes
  NoteF7F6Away,  // the same off any cell with a notice
  MazePromptOnly,
};

struct SceneRow {
  Scene scene;
  const char* name;
  const char* hash1024;  // of the picture at 1024 x 768 before the fitting
};

// The order matters for one pair: TownMenuLogos sets the global platform to the NT family and the
// loop over the table does not set it back, so TownMenu, which is to show no logos, stands before
// it.
const SceneRow kScenes[] = {
    {Scene::Guidance246, "guidance-246", "363b7bffa12a4fd1"},
    {Scene::Guidance247, "guidance-247", "db000f87dd199f22"},
    {Scene::Guidance254, "guidance-254", "517416b09efa1f23"},
    {Scene::TownLine, "town-line", "8794a3a60ea7c4cf"},
    {Scene::TownMenu, "town-menu", "e82a95caf21e81ec"},
    {Scene::TownMenuLogos, "town-menu-logos", "44f4976be931df0c"},
    {Scene::FoodShop, "food-shop", "5f3b7fba32602d78"},
    {Scene::WeaponShop, "weapon-shop", "2e121b104898200d"},
    {Scene::Rest, "rest", "93344c3ca635e01f"},
    {Scene::AddFloor, "add-floor", "bbdd24aa18c682a6"},
    {Scene::JewelSale, "jewel-sale", "57b239c988f52a76"},
    {Scene::AntiqueSale, "antique-sale", "5b3dcb024606a06c"},
    {Scene::RefinerArrival, "refiner-arrival", "bcaa857fcbd1b2f5"},
    {Scene::Death, "death", "8e3672b2c9e9009b"},
    {Scene::JewelSettlement, "jewel-settlement", "fd67d4c9017ee0d5"},
    {Scene::AntiqueSettlement, "antique-settlement", "48a8ac63d0137ca0"},
    {Scene::SettlementIntro, "settlement-intro", "8a909c2b7a8b9205"},
    {Scene::TreasureList, "treasure-list", "3ca38cd644cc5150"},
    {Scene::NoteF7F6Away, "note-f7f6-away", "16a1a481da8ef8b7"},
};

// Hashes colour only: the top byte of each pixel is masked off, and going pixel by pixel leaves
// out padding at the end of the lines. The result is the first 16 hex digits, 64 of SHA-1's 160
// bits. The size is not part of it, so hashes are compared at one fixed size.
std::string HashOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = line[x] & 0xFFFFFF;
      hash.addData(QByteArrayView(reinterpret_cast<const char*>(&colour), sizeof colour));
    }
  }
  return hash.result().toHex().left(16).toStdString();
}

class TextScreensTest : public ScreenTest {
 protected:
  // The work list holds the same pointers as the owned lists that Own fills, so it is emptied
  // before the view is taken down.
  void TearDown() override {
    ForgetTownLogos();
    View().m_workItems.RemoveAll();
    ScreenTest::TearDown();
  }

  static CString Text(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
  }

  // Fills the owned list, the work list and the sale lines in step, jewels before antiques. The
  // keys run from 1 to 9 and start over: of 11 jewels the tenth is [1] again and the eleventh [2].
  // The antiques count from [1] on their own.
  void Own(int jewels, int antiques) {
    CGameView& view = View();
    for (int i = 0; i < jewels; ++i) {
      auto* item = new ZQV_Item(ZQV_ItemJewel, i % 18 + 1, MakeGrade(ZQV_FormRing, i % 6));
      item->m_count = 1;
      view.m_data.m_ownedJewels.Add(item);
      view.m_workItems.Add(item);
      view.m_saleLines.Add(CString("[") + char('1' + i % 9) + "] " + item->FormatListRow(FALSE));
    }
    for (int i = 0; i < antiques; ++i) {
      auto* item = new ZQV_Item(ZQV_ItemAntique, i % 12 + 1, MakeGrade(ZQV_FormSmall, 2));
      item->m_count = 2;
      view.m_data.m_ownedAntiques.Add(item);
      view.m_workItems.Add(item);
      view.m_saleLines.Add(CString("[") + char('1' + i % 9) + "] " + item->FormatListRow(FALSE));
    }
  }

  // Puts the view into the state that shows the scene.
  void SetUpScene(Scene scene) {
    CGameView& view = View();
    switch (scene) {
      case Scene::Guidance246: view.m_message = Text(246); break;
      case Scene::Guidance247: view.m_message = Text(247); break;
      case Scene::Guidance254: view.m_message = Text(254); break;
      // The line break gives this short message a box; TownLine's text has none and stands as a
      // bare line.
      case Scene::PromptOnly: view.m_message = "あ\n"; break;
      case Scene::TownLine: view.m_message = "所持金が足りません。"; break;
      case Scene::TownMenu: view.m_townFacility = TownMenu; break;
      case Scene::TownMenuLogos:
        // A logo file already in the directory makes copy_file report an error, which is dropped
        // here, so the scene can be set up more than once in a test.
        for (const char* name : {"logo.emf", "brinmoorlogo.emf"}) {
          std::error_code ignored;
          std::filesystem::copy_file(std::filesystem::path(GRAVELORN_SOURCE_DIR) / "assets" / name, name, ignored);
        }
        theOsVersionInfo.dwPlatformId = VER_PLATFORM_WIN32_NT;
        view.m_townFacility = TownMenu;
        break;
      case Scene::FoodShop: view.m_townFacility = TownFoodShop; break;
      case Scene::WeaponShop: view.m_townFacility = TownWeaponShop; break;
      case Scene::Rest: view.m_townFacility = TownRest; break;
      case Scene::AddFloor: view.m_townFacility = TownAddFloor; break;
      case Scene::JewelSale:
      case Scene::AntiqueSale:
        if (scene == Scene::JewelSale) Own(11, 0);
        else Own(0, 4);
        view.m_saleTitle = scene == Scene::JewelSale ? "宝石売却" : "骨董品売却";
        view.m_salePage = 0;
        view.m_saleRowsPerPage = 9;
        view.m_townFacility = scene == Scene::JewelSale ? TownJewelSale : TownAntiqueSale;
        break;
      case Scene::RefinerArrival: {
        TRV_FieldFloor* floor = PutOnFloor(view, 4, 4, 0);
        Cell(floor, 0, 0)->SetCellKind(CellRefiner);
        view.m_prompt = PromptRefiner;
        break;
      }
      case Scene::Death: view.m_data.m_hitPoints = 0; break;
      case Scene::JewelSettlement:
        for (int i = 0; i < 4; ++i) {
          view.m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, i, MakeGrade(i % 3, i)));
        }
        view.m_settlementStep = 6;
        break;
      case Scene::AntiqueSettlement:
        for (int i = 0; i < 3; ++i) {
          view.m_data.m_refiningAntiques.Add(new ZQV_Item(ZQV_ItemAntique, i, MakeGrade(ZQV_FormSmall + i % 2, i)));
        }
        view.m_settlementStep = -5;
        break;
      case Scene::SettlementIntro:
        view.m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, 1, MakeGrade(1, 1)));
        view.m_settlementStep = 1;
        break;
      case Scene::TreasureList:
        Own(9, 5);
        view.m_listPage = 0;
        break;
      case Scene::NoteF7F6:
      case Scene::NoteF7F6Away:
      case Scene::MazePromptOnly: {
        ASSERT_TRUE(PutInCreatedMaze(view));
        view.m_message = scene == Scene::MazePromptOnly ? CString("あ\n") : Text(250);
        const TRV_GridPos& at = view.m_data.m_position.m_gridPos;
        // PutInCreatedMaze puts the player on the up stairs. Making that cell plain takes away its
        // notice, so the note is painted without it.
        if (scene == Scene::NoteF7F6Away) Cell(view.m_floor, at.m_x, at.m_y)->SetCellKind(0);
        break;
      }
    }
  }

  const QImage& PaintScene(Scene scene, int width, int height) {
    SetUpScene(scene);
    return Paint(width, height);
  }
};

TEST_F(TextScreensTest, At1024x768EveryTextScreenKeepsItsPixels) {
  // When the variable is set, to whatever value, the rows are printed for pasting into kScenes and
  // nothing is compared. The ? stands where the Scene name has to be filled in by hand.
  const bool print = std::getenv("GRAVELORN_PRINT_HASHES") != nullptr;
  for (const SceneRow& row : kScenes) {
    // A new view for each scene, so that no field set for the last one carries over. Messages are
    // cleared as well, since a message is drawn in place of the town screens.
    m_view.reset();
    View().m_message.Empty();
    View().m_messageQueue.RemoveAll();
    const QImage& screen = PaintScene(row.scene, 1024, 768);
    const std::string hash = HashOf(screen);
    if (print) {
      std::printf("    {Scene::%s, \"%s\", \"%s\"},\n", "?", row.name, hash.c_str());
      continue;
    }
    EXPECT_EQ(hash, row.hash1024) << row.name;
    if (hash != row.hash1024) Snap((std::string("changed-") + row.name + "-1024").c_str());
  }
}

// Rows [top, bottom) of the image that hold ink, merged into bands wherever ink rows touch.
struct Band {
  int top, bottom;
  int Height() const { return bottom - top; }
};

// Goes down the area row by row and leaves a row at its first ink pixel. A row that follows the
// last band directly extends it; one blank row is enough to start another. Ink in rows 10, 11, 12
// and 15 gives 10..13 and 15..16, so the bands come out in order from the top.
template <typename IsInk>
std::vector<Band> InkBands(const CRect& area, IsInk isInk) {
  std::vector<Band> bands;
  for (int y = area.top; y < area.bottom; ++y) {
    bool any = false;
    for (int x = area.left; x < area.right && !any; ++x) any = isInk(x, y);
    if (!any) continue;
    if (!bands.empty() && bands.back().bottom == y) bands.back().bottom = y + 1;
    else bands.push_back({y, y + 1});
  }
  return bands;
}

std::string DescribeBands(const std::vector<Band>& bands) {
  std::string text;
  for (const Band& b : bands) text += " " + std::to_string(b.top) + ".." + std::to_string(b.bottom);
  return text;
}

// Sorts its own copy, so the caller's bands keep their order. With an even count it takes the
// upper of the two middle heights: 10, 12, 14 and 20 give 14.
int MedianHeight(std::vector<Band> bands) {
  if (bands.empty()) return 0;
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.Height() < b.Height(); });
  return bands[bands.size() / 2].Height();
}

// The resource picture stretched over width x height as the town screens stretch it.
QImage Bare(UINT id, int width, int height) {
  // Drawn with StretchBlt on a DC because the caller compares pixels for equality: a scaling that
  // rounded differently from the screen's would count as ink all over the picture.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap target;
  target.CreateCompatibleBitmap(&dc, width, height);
  dc.SelectObject(&target);
  CBitmap picture;
  EXPECT_TRUE(picture.LoadBitmap(id)) << id;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  memory.SelectObject(&picture);
  CRect source;
  // With the bitmap selected, the clip box of the memory DC is the whole picture, which gives its
  // size.
  memory.GetClipBox(&source);
  dc.StretchBlt(0, 0, width, height, &memory, source.left, source.top, source.Width(), source.Height(), SRCCOPY);
  memory.SelectObject(static_cast<CBitmap*>(nullptr));
  // Copied while target still owns the pixels. target is declared after dc and so destroyed before
  // it, which is why it is deselected before the return.
  QImage copy = target.Image()->copy();
  dc.SelectObject(static_cast<CBitmap*>(nullptr));
  return copy;
}

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1024, 768}, {1920, 1080}, {2560, 1080}, {768, 1024}};

std::string SizeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

struct MenuRow {
  Scene scene;
  UINT picture;
  int lines;  // the title and every non-empty line of the menu
  const char* name;
};

TEST_F(TextScreensTest, EveryLineOfTheTownMenuAndTheShopsStandsInTheWindowOnItsOwn) {
  const MenuRow rows[] = {
      {Scene::TownMenu, 159, 1 + 9, "town-menu"},
      {Scene::FoodShop, 160, 1 + 10, "food-shop"},
      {Scene::WeaponShop, 161, 1 + 10, "weapon-shop"},
      {Scene::Rest, 162, 1 + 5, "rest"},
  };
  for (const Shape& shape : kShapes) {
    for (const MenuRow& row : rows) {
      const std::string what = std::string(row.name) + " at " + SizeName(shape);
      m_view.reset();
      View().m_message.Empty();
      View().m_messageQueue.RemoveAll();
      const QImage screen = PaintScene(row.scene, shape.width, shape.height).copy();
      Snap((std::string(row.name) + "-" + SizeName(shape)).c_str());
      const QImage bare = Bare(row.picture, shape.width, shape.height);
      // Ink is every pixel that differs from the bare picture, so white glyphs and their black
      // shadow both count towards a band.
      const std::vector<Band> bands = InkBands(CRect(0, 0, shape.width, shape.height),
                                               [&](int x, int y) { return screen.pixel(x, y) != bare.pixel(x, y); });
      ASSERT_EQ(bands.size(), size_t(row.lines)) << what << ":" << DescribeBands(bands);
      const std::vector<Band> menu(bands.begin() + 1, bands.end());
      // The title is left out, so the median speaks for the menu lines. With a median of 30 a line
      // must be 16 to 44 rows high: a lower one has been cut, a higher one is two lines run
      // together.
      const int typical = MedianHeight(menu);
      for (const Band& band : menu) {
        EXPECT_GT(band.Height(), typical / 2) << what << ": a line cut short at" << DescribeBands({band});
        EXPECT_LT(band.Height(), typical * 3 / 2) << what << ": lines run together at" << DescribeBands({band});
      }
      // Text cut off by the window would reach its last row. At 768 rows the last band may end at
      // 766 at most, so at least two rows stay blank.
      EXPECT_LT(bands.back().bottom, shape.height - 1) << what;
    }
  }
}

struct BoxRow {
  Scene scene;
  Scene promptOnly;  // the same ground with a box that holds only a short line and the prompt
  bool maze;
  const char* name;
};

TEST_F(TextScreensTest, EveryBoxedTextEndsWithItsKeyPromptInsideTheBox) {
  const BoxRow rows[] = {
      {Scene::Guidance246, Scene::PromptOnly, false, "guidance-246"},
      {Scene::Guidance247, Scene::PromptOnly, false, "guidance-247"},
      {Scene::Guidance254, Scene::PromptOnly, false, "guidance-254"},
      {Scene::NoteF7F6, Scene::MazePromptOnly, true, "note-f7f6"},
  };
  for (const Shape& shape : kShapes) {
    for (const BoxRow& row : rows) {
      const std::string what = std::string(row.name) + " at " + SizeName(shape);
      // Paints a scene in a view of its own. Without the message only the ground remains; since
      // PutInCreatedMaze makes the same floor at each call, two maze paints differ only where the
      // box lies.
      const auto paint = [&](Scene scene, bool message) {
        m_view.reset();
        View().m_message.Empty();
        View().m_messageQueue.RemoveAll();
        SetUpScene(scene);
        if (!message) View().m_message.Empty();
        return Paint(shape.width, shape.height).copy();
      };
      const QImage screen = paint(row.scene, true);
      Snap((std::string(row.name) + "-" + SizeName(shape)).c_str());
      const QImage prompt = paint(row.promptOnly, true);
      // The box: in town everything else is black; in the maze, what the box covers.
      CRect box;
      if (row.maze) {
        box = DiffBox(paint(row.scene, false), screen);
      } else {
        box = ColourBox(screen, CRect(0, 0, shape.width, shape.height), kWhite);
      }
      ASSERT_FALSE(box.IsRectEmpty()) << what;
      EXPECT_TRUE(Contains(CRect(1, 1, shape.width - 1, shape.height - 1), box)) << what << ": " << Describe(box);
      box.DeflateRect(1, 1);
      // Both images are searched inside the box of the long text, so the short message must get
      // the same box. A smaller one would let the black ground of the town count as ink and upset
      // the two bands expected below.
      const auto inkIn = [&](const QImage& image) {
        return InkBands(box, [&](int x, int y) { return Pixel(image, x, y) == kBlack; });
      };
      const std::vector<Band> bands = inkIn(screen);
      const std::vector<Band> reference = inkIn(prompt);
      ASSERT_GE(bands.size(), 3u) << what << ":" << DescribeBands(bands);
      ASSERT_EQ(reference.size(), 2u) << what << ": the short line and the prompt:" << DescribeBands(reference);
      const Band last = bands.back(), key = reference.back();
      ASSERT_EQ(last.Height(), key.Height()) << what << ": the last line is the key prompt:" << DescribeBands(bands);
      // Compares black against not black, row by row from the top of each band and at the same x.
      // The prompt may stand at another height than in the short message, but its glyphs must
      // match and start in the same column.
      int differing = 0;
      for (int dy = 0; dy < key.Height(); ++dy) {
        for (int x = box.left; x < box.right; ++x) {
          differing += (Pixel(screen, x, last.top + dy) == kBlack) != (Pixel(prompt, x, key.top + dy) == kBlack);
        }
      }
      EXPECT_EQ(differing, 0) << what << ": the last line is the key prompt";
      EXPECT_LT(last.bottom, box.bottom - 1) << what << ": the prompt inside the box";
      for (const Band& band : bands) {
        EXPECT_LT(band.Height(), key.Height() * 3 / 2) << what << ": lines run together at" << DescribeBands({band});
      }
    }
  }
}

// Six hints of one number in turn white and lavender (done), on the up stairs, whose notice
// is yellow: every band of ink in the panel is of one colour, so no row runs into the next,
// all six stand there, and the notice stays below them.
TEST_F(TextScreensTest, HintRowsKeepToTheirRowsAndAboveTheCellNotice) {
  constexpr COLORREF kDone = RGB(160, 160, 255), kNotice = RGB(240, 240, 32);
  for (const Shape& shape : kShapes) {
    for (int mode : {3, 4}) {
      const std::string what = "mode " + std::to_string(mode) + " at " + SizeName(shape);
      m_view.reset();
      CGameView& view = View();
      view.m_message.Empty();
      view.m_messageQueue.RemoveAll();
      ASSERT_TRUE(PutInCreatedMaze(view));
      // The created maze has already given the player up to three hints; they go, so that the
      // panel lists these six alone.
      view.m_data.m_hints.RemoveAll();
      for (int i = 0; i < 6; ++i) {
        auto* hint = new ZQV_Hint;
        hint->m_hintKind = ZQV_HintPosition;
        // Every second hint has the done mark, so neighbours differ in colour and a row that runs
        // into the next shows up as a band of two colours.
        hint->m_number = static_cast<int>(24u | (i % 2 ? ZQV_HintDoneMark : 0u));
        hint->m_x = 3 + i;
        hint->m_y = 4;
        view.m_data.m_hints.Add(hint);
      }
      view.m_data.m_displayMode = mode;
      view.m_shownHint = -1;
      const QImage screen = Paint(shape.width, shape.height).copy();
      Snap(("hints-mode" + std::to_string(mode) + "-" + SizeName(shape)).c_str());
      const CRect panel = CGameView::GetMazeLayout(CRect(0, 0, shape.width, shape.height), mode).panel;
      const auto colourAt = [&](int x, int y) { return Pixel(screen, x, y); };
      // The yellow of the notice is no ink here, so the bands hold hint text alone even where the
      // notice reaches into the panel.
      const std::vector<Band> bands = InkBands(panel, [&](int x, int y) {
        const COLORREF c = colourAt(x, y);
        return c == kWhite || c == kDone;
      });
      // Neighbouring bands of one colour are counted as one group, because a hint may take several
      // lines: white, white, lavender, white makes three groups. Six hints in alternating colours
      // must give six.
      std::vector<COLORREF> groups;
      for (const Band& band : bands) {
        bool white = false, done = false;
        for (int y = band.top; y < band.bottom; ++y) {
          for (int x = panel.left; x < panel.right; ++x) {
            white |= colourAt(x, y) == kWhite;
            done |= colourAt(x, y) == kDone;
          }
        }
        EXPECT_FALSE(white && done) << what << ": two hints run together at" << DescribeBands({band});
        const COLORREF colour = done ? kDone : kWhite;
        if (groups.empty() || groups.back() != colour) groups.push_back(colour);
      }
      EXPECT_EQ(groups.size(), 6u) << what << ": all six hints, one after another:" << DescribeBands(bands);
      const CRect notice = ColourBox(screen, CRect(0, 0, shape.width, shape.height), kNotice);
      ASSERT_FALSE(notice.IsRectEmpty()) << what;
      ASSERT_FALSE(bands.empty()) << what;
      // bottom is one past the last ink row, so equality means that the notice begins on the very
      // next row, which is allowed.
      EXPECT_LE(bands.back().bottom, notice.top) << what << ": the hints stay above the notice";
      EXPECT_EQ(ColourBox(screen, CRect(0, notice.top, 3, notice.bottom), kNotice).Width(), 0)
          << what << ": the notice is not cut at the left edge";
    }
  }
}

}  // namespace
