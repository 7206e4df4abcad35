// The town screen with its facilities and logos, the refiner-arrival screen and the death screen.
#include <QFontDatabase>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <future>
#include <list>

#include "TRVLib/screen/TRV_WalkAppear.h"
#include "frontend/shell/CGameApp.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/ShadowedText.h"
#include "frontend/view/TownFacility.h"
#include "game/ScaleToRect.h"
#include "platform/gdi/EnhMetaFile.h"

namespace {

// What the town screen shows for each value of CGameView::m_townFacility.
struct TownScreen {
  int facility;
  UINT bitmap;
  const char* title;  // null: neither title nor menu
  UINT menuText;      // string-table number of the menu under the title
};

// Facility 7 has no keys that lead to it; it shows the shop picture alone.
constexpr TownScreen kTownScreens[] = {
    {TownMenu, 159, "街メニュー", 183},
    {TownFoodShop, 160, "食料・道具類購入", 181},
    {TownWeaponShop, 161, "武器・防具類購入", 182},
    {TownJewelSale, 163, nullptr, 0},
    {TownAntiqueSale, 163, nullptr, 0},
    {TownRest, 162, "休憩施設利用", 184},
    {TownAddFloor, 232, nullptr, 0},
    {7, 160, nullptr, 0},
};

constexpr UINT kAddFloorText = 151;
constexpr UINT kRefinerText = 139;
constexpr UINT kRefinerBitmap = 173;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr UINT kTownMenuBitmap = 159;

// The town menu's picture being decoded since start-up, until the first paint takes it.
std::future<QImage>& TownPicturePreload() {
  static std::future<QImage> preload;
  return preload;
}

// The two logo metafiles read on a worker thread since start-up, in the order of the files
// below, until the town menu's first paint or the program's end takes them.
constexpr const char* kLogoFiles[] = {"logo.emf", "brinmoorlogo.emf"};
using LogoPair = std::array<HENHMETAFILE, std::size(kLogoFiles)>;

std::future<LogoPair>& TownLogoPreload() {
  static std::future<LogoPair> preload;
  return preload;
}

HENHMETAFILE* LogoSlot(std::size_t index) { return index == 0 ? &theLogoMetafile : &theBrinmoorLogoMetafile; }

// The full-window pictures (1024 x 768 each), kept while they fit in this many bytes.
constexpr std::size_t kPictureBudgetBytes = 12u << 20;

// Used most recently first.
std::list<std::pair<UINT, CBitmap>>& KeptPictures() {
  static std::list<std::pair<UINT, CBitmap>> pictures;
  return pictures;
}

std::size_t PictureBytes(CBitmap& picture) {
  const QImage* image = picture.GetSafeHandle() ? picture.Image() : nullptr;
  return image ? static_cast<std::size_t>(image->sizeInBytes()) : 0;
}

// A full-window picture, loaded on first use and kept while the kept ones fit in
// kPictureBudgetBytes, the one used longest ago going first (one loaded again has the same
// pixels); null while the resource cannot be loaded, which is tried again at the next call.
// The picture returned stays until the next call.
CBitmap* ScreenPicture(UINT id) {
  auto& pictures = KeptPictures();
  const auto kept = std::find_if(pictures.begin(), pictures.end(), [id](const auto& p) { return p.first == id; });
  if (kept == pictures.end()) pictures.emplace_front().first = id;
  else pictures.splice(pictures.begin(), pictures, kept);
  CBitmap& picture = pictures.front().second;
  std::future<QImage>& preload = TownPicturePreload();
  if (id == kTownMenuBitmap && preload.valid()) picture.CreateFromImage(preload.get());
  if (!picture.GetSafeHandle() && !picture.LoadBitmap(id)) return nullptr;
  std::size_t held = CGameView::HeldScreenPictureBytes();
  while (held > kPictureBudgetBytes && pictures.size() > 1) {
    held -= PictureBytes(pictures.back().second);
    pictures.pop_back();
  }
  return &picture;
}

void StretchOverClient(CDC& dc, CBitmap& picture, const CRect& rect) {
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  CBitmap* previous = memory.SelectObject(&picture);
  CRect source;
  memory.GetClipBox(&source);
  dc.StretchBlt(0, 0, rect.Width(), rect.Height(), &memory, source.left, source.top, source.Width(),
                source.Height(), SRCCOPY);
  if (previous) memory.SelectObject(previous);
}

// The message the next DrawMessageBox shows, or the empty text.
const CString& MessageToShow(const CGameView& view) {
  if (view.m_message.IsEmpty() && view.m_messageQueue.GetSize() > 0) return view.m_messageQueue[0];
  return view.m_message;
}

// A line of its own stands in white on the black screen and a boxed text in black on its
// white box; the device context keeps its state across paints, so both are set here.
int DrawTownMessage(CGameView& view, const CRect& rect) {
  CDC& dc = *view.m_backDC;
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(MessageToShow(view).Find('\n') < 0 ? kWhite : kBlack);
  const int drawn = view.DrawMessageBox(rect);
  dc.RestoreDC(saved);
  return drawn;
}

// Reads the logo file when it is not loaded yet (the one read since start-up first); each
// failed try shows its box.
HENHMETAFILE TownLogo(CGameView& view, std::size_t index, const char* failure) {
  CGameView::ClaimPreloadedTownLogos();
  HENHMETAFILE& logo = *LogoSlot(index);
  if (!logo) {
    logo = GetEnhMetaFileA(kLogoFiles[index]);
    if (!logo) view.MessageBox(failure, "ロゴ読み込み失敗", MB_ICONSTOP);
  }
  return logo;
}

// The game's logo at the top right and the maker's at the bottom right, each keeping the
// aspect of its picture.
void DrawTownLogos(CGameView& view, CDC& dc, const CRect& rect) {
  const int w = rect.Width();
  const int h = rect.Height();
  const int right = rect.right - w / 30;
  if (HENHMETAFILE logo = TownLogo(view, 0, "logo.emfの読み込みに失敗しました")) {
    const int m = w / 8;
    const int l = static_cast<int>(2 * m * 0.4410958904109589) / 2;
    const CRect frame(right - 2 * m, rect.top + h / 30, right, rect.top + h / 30 + 2 * l);
    PlayEnhMetaFile(dc.GetSafeHdc(), logo, &frame);
  }
  if (HENHMETAFILE logo = TownLogo(view, 1, "brinmoorlogo.emfの読み込みに失敗しました")) {
    const int n = w / 10;
    const int k = static_cast<int>(2 * n * 0.3062330623306233) / 2;
    const CRect frame(right - 2 * n, rect.bottom - h / 30 - 2 * k, right, rect.bottom - h / 30);
    PlayEnhMetaFile(dc.GetSafeHdc(), logo, &frame);
  }
}

}  // namespace

std::size_t CGameView::ScreenPictureBudgetBytes() { return kPictureBudgetBytes; }

std::size_t CGameView::HeldScreenPictureBytes() {
  std::size_t held = 0;
  for (auto& [id, bitmap] : KeptPictures()) held += PictureBytes(bitmap);
  return held;
}

void CGameView::PreloadTownScreen() {
  std::future<QImage>& picture = TownPicturePreload();
  // The same decoding as CBitmap::LoadBitmap; QImage and the resource files are reentrant.
  if (!picture.valid()) {
    picture = std::async(std::launch::async,
                         [] { return QImage(QStringLiteral(":/res/bitmaps/%1.png").arg(kTownMenuBitmap)); });
  }
  std::future<LogoPair>& logos = TownLogoPreload();
  if (logos.valid()) return;
  const bool drawsLogos = theOsVersionInfo.dwPlatformId == VER_PLATFORM_WIN32_NT;
  logos = std::async(std::launch::async, [drawsLogos] {
    // The font database is filled once per process, by whichever thread asks first; its
    // functions are thread-safe.
    (void)QFontDatabase::families();
    LogoPair read{};
    if (!drawsLogos) return read;
    for (std::size_t i = 0; i < read.size(); ++i) read[i] = GetEnhMetaFileA(kLogoFiles[i]);
    return read;
  });
}

void CGameView::ClaimPreloadedTownLogos() {
  std::future<LogoPair>& preload = TownLogoPreload();
  if (!preload.valid()) return;
  const LogoPair read = preload.get();
  for (std::size_t i = 0; i < read.size(); ++i) {
    HENHMETAFILE& slot = *LogoSlot(i);
    if (!slot) slot = read[i];
    else if (read[i]) DeleteEnhMetaFile(read[i]);
  }
}

void CGameView::DrawTown(const CRect& rect) {
  if (DrawTownMessage(*this, rect)) return;
  const TownScreen* screen = std::find_if(std::begin(kTownScreens), std::end(kTownScreens),
                                          [this](const TownScreen& s) { return s.facility == m_townFacility; });
  if (screen == std::end(kTownScreens)) return;
  CBitmap* picture = ScreenPicture(screen->bitmap);
  if (!picture) return;

  CDC& dc = *m_backDC;
  const int saved = dc.SaveDC();
  StretchOverClient(dc, *picture, rect);
  // The picture covers the window; what stands on it keeps its 4:3 layout.
  const CRect frame = TextFrame(rect);
  const int w = frame.Width();
  const int h = frame.Height();

  CFont questionFont;
  CString question;
  if (m_townFacility == TownAddFloor && question.LoadString(kAddFloorText)) {
    CRect area = frame;
    ScaleRectToWidth(&area, w - w / 20);
    questionFont.CreatePointFont(ScaleToRect(area, 1000), m_fontFace, &dc);
    dc.SelectObject(&questionFont);
    DrawShadowedText(dc, question, area, DT_WORDBREAK, kWhite);
  }

  if (m_townFacility == TownMenu && theOsVersionInfo.dwPlatformId == VER_PLATFORM_WIN32_NT) {
    DrawTownLogos(*this, dc, frame);
  }

  CFont titleFont;
  CFont menuFont;
  if (screen->title) {
    CRect text = frame;
    text.DeflateRect(w / 20, h / 24);
    titleFont.CreatePointFont(ScaleToRect(text, 2450), m_fontFace, &dc);
    dc.SelectObject(&titleFont);
    // The title wraps; its shadow stays on one line.
    DrawShadowedText(dc, screen->title, text, DT_WORDBREAK, kWhite, DT_SINGLELINE);

    text.top += h / 7;
    CString menu;
    if (menu.LoadString(screen->menuText)) {
      menuFont.CreatePointFont(ScaleToRect(text, 1500), m_fontFace, &dc);
      dc.SelectObject(&menuFont);
      DrawShadowedText(dc, menu, text, DT_WORDBREAK, kWhite);
    }
  }
  dc.RestoreDC(saved);

  if (m_townFacility == TownJewelSale || m_townFacility == TownAntiqueSale) DrawSaleList(rect, 0);
}

void CGameView::DrawRefinerArrival(const CRect& rect) {
  static CString text;
  if (text.IsEmpty() && !text.LoadString(kRefinerText)) return;
  CBitmap* picture = ScreenPicture(kRefinerBitmap);
  if (!picture) return;

  CDC& dc = *m_backDC;
  StretchOverClient(dc, *picture, rect);
  const int saved = dc.SaveDC();
  CRect area = TextFrame(rect);
  area.DeflateRect(area.Width() / 20, area.Height() / 20);
  CFont font;
  font.CreatePointFont(ScaleToRect(area, 850), m_fontFace, &dc);
  dc.SelectObject(&font);
  DrawShadowedText(dc, text, area, DT_WORDBREAK, kWhite);
  dc.RestoreDC(saved);
}

void CGameView::DrawDeath(const CRect& rect) {
  CDC& dc = *m_backDC;
  const int saved = dc.SaveDC();
  CRect area = TextFrame(rect);
  CFont font;
  font.CreatePointFont(ScaleToRect(area, 5000), m_fontFace, &dc);
  dc.SelectObject(&font);
  dc.SetTextColor(kWhite);
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText("死亡", &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.RestoreDC(saved);
}
