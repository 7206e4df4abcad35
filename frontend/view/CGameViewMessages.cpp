// The view's message box with the cell notices, the message queue, sound effects and music.
#include <algorithm>
#include <string>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "game/ScaleToRect.h"
#include "frontend/view/SoundTag.h"
#include "frontend/view/ShadowedText.h"
#include "frontend/view/TextFit.h"
#include "game/TRV_DLay.h"

// Draws the notice for the player's cell and the current message, feeds messages from the queue,
// and plays effects and background music. m_message holds the one text on show, and the next is
// taken from m_messageQueue only once it is empty. TakeNextMessage also strips a sound tag and
// plays its file, which may pause the music until ResumeMusic. The notice functions share one text
// lookup and one fitted font size, so measuring and drawing agree. SelectBgm chooses the track
// from the floor and its enemies.
int CGameView::s_effectChannel = SoundChannelFirstEffect;

namespace {

struct CellNotice {
  int kind;
  const char* text;
  COLORREF colour;
};

constexpr CellNotice kCellNotices[] = {
    {CellUpStairs, "上り階段があります。0又はShiftキーで上ることができます", RGB(240, 240, 32)},
    {CellDownStairs, "下り階段があります。0又はShiftキーで下りることができます", RGB(64, 240, 64)},
    {CellRefiner, "精製機があります。0又はShiftキーで精製が可能です", RGB(32, 128, 240)},
    {CellReturnPoint, "帰還ポイントがあります。0又はShiftキーで町に戻ることができます", RGB(64, 240, 64)},
    {CellDroppings, "排泄物があります。0又はShiftキーで埋めることができます", RGB(160, 32, 32)},
    {CellBirdLime, "仕掛けたトリモチがあります。", RGB(160, 160, 160)},
    {CellTreasureBox, "宝箱があります。Zキーで開けることができます。", RGB(64, 176, 160)},
};

constexpr const char* kMessageFace = "ＭＳ Ｐゴシック";
constexpr const char* kBoxedMessageEnd = "\n\n0キー又はシフトキーを押して下さい";

}  // namespace

TRV_DLay* CGameView::PlayerCell() const {
  if (!m_floor || !m_floor->HasCells()) return nullptr;
  const TRV_GridPos& pos = m_data.m_position.m_gridPos;
  return dynamic_cast<TRV_DLay*>(m_floor->GetBlock(pos.m_x, pos.m_y)->m_lay);
}

// Answers null when there is no cell or its kind has no notice, and then leaves *colour untouched.
// Pass null for colour when only the text is wanted.
const char* CGameView::CellNoticeText(COLORREF* colour) const {
  const TRV_DLay* cell = PlayerCell();
  if (!cell) return nullptr;
  const int kind = cell->GetCellKind();
  const CellNotice* notice = std::find_if(std::begin(kCellNotices), std::end(kCellNotices),
                                          [kind](const CellNotice& n) { return n.kind == kind; });
  if (notice == std::end(kCellNotices)) return nullptr;
  if (colour) *colour = notice->colour;
  return notice->text;
}

// The message font of the text frame, made smaller when the notice would not fit the
// window's width (its lit copy stands 3 pixels left of its shadow).
int CGameView::CellNoticePointSize(CDC& dc, const char* text, const CRect& rect) {
  // The key must name everything the measuring lambda reads, here the width and the text, or a
  // stale size would be returned. The zero byte keeps the two apart.
  std::string key = std::to_string(rect.Width());
  key.append(1, '\0').append(text);
  return m_cellNoticeFit.Size(dc, kMessageFace, ScaleToRect(TextFrame(rect), 900), std::move(key), [&] {
    CRect line(0, 0, 0, 0);
    dc.DrawText(text, &line, DT_SINGLELINE | DT_CALCRECT);
    return line.Width() <= rect.Width() - 3;
  });
}

// Gives the y above which the window is free of the notice, or rect.bottom when there is none. It
// must measure with the same font size as DrawCellNotice, and the 3 pixels match the upward shift
// of the lit text there.
int CGameView::CellNoticeTop(CDC& dc, const CRect& rect) {
  const char* text = CellNoticeText(nullptr);
  if (!text) return rect.bottom;
  CFont font;
  font.CreatePointFont(CellNoticePointSize(dc, text, rect), kMessageFace, &dc);
  CFont* previous = dc.SelectObject(&font);
  CRect line(0, 0, 0, 0);
  dc.DrawText(text, &line, DT_SINGLELINE | DT_CALCRECT);
  if (previous) dc.SelectObject(previous);
  return rect.bottom - 3 - line.Height();
}

void CGameView::DrawCellNotice(CDC& dc, const CRect& rect) {
  COLORREF colour = 0;
  const char* text = CellNoticeText(&colour);
  if (!text) return;

  // DrawShadowedText leaves the text colour and background mode changed. RestoreDC undoes both and
  // also deselects the font before it is destroyed.
  const int saved = dc.SaveDC();
  CFont font;
  font.CreatePointFont(CellNoticePointSize(dc, text, rect), kMessageFace, &dc);
  dc.SelectObject(&font);
  // The shadow keeps to the bottom right corner of rect.
  CRect lit = rect;
  lit.OffsetRect(-3, -3);
  DrawShadowedText(dc, text, lit, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, colour);
  dc.RestoreDC(saved);
}

// Answers 1 when a message was drawn and 0 when there was none. A line break in the text selects
// the white box with its closing hint; otherwise the text is one centred line.
int CGameView::DrawMessageBox(const CRect& rect) {
  CDC& dc = *m_backDC;
  DrawCellNotice(dc, rect);
  if (m_message.IsEmpty() && m_messageQueue.GetSize() > 0) {
    m_message = m_messageQueue[0];
    m_messageQueue.RemoveAt(0);
  }
  if (m_message.IsEmpty()) return 0;

  // The message and its box keep the layout they have on a 4:3 window.
  const CRect frame = TextFrame(rect);
  CFont font;
  font.CreatePointFont(ScaleToRect(frame, 900), kMessageFace, &dc);
  CFont* previous = dc.SelectObject(&font);
  if (m_message.Find('\n') < 0) {
    CRect line = frame;
    dc.DrawText(m_message, &line, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    m_boxShown = 0;  // any key dismisses a one-line message
  } else {
    CRect box = frame;
    box.DeflateRect(frame.Width() / 15, frame.Height() / 15);
    dc.FillSolidRect(&box, RGB(255, 255, 255));
    CRect text = frame;
    // The text is inset more than the box: in a frame 1200 wide the box starts at 80 and the text
    // at 100, a margin of 20.
    text.DeflateRect(frame.Width() / 12, frame.Height() / 12);
    // Joined in a copy, so m_message doesn't grow by the hint at each repaint.
    const CString boxed = m_message + kBoxedMessageEnd;
    dc.DrawText(boxed, &text, DT_WORDBREAK);
    m_boxShown = 1;
  }
  if (previous) dc.SelectObject(previous);
  return 1;
}

void CGameView::TakeNextMessage() {
  if (!m_message.IsEmpty() || m_messageQueue.GetSize() == 0) return;
  m_message = m_messageQueue[0];
  m_messageQueue.RemoveAt(0);
  CString file;
  // The tag is cut out of m_message itself, so only the text after it is shown.
  const int tag = ParseSoundTag(m_message, file);
  if (tag & SoundTagPlay) PlaySoundEffect(file, tag & SoundTagPause);
}

void CGameView::PlaySoundEffect(const CString& file, int pause) {
  if (pause) {
    m_sound.Pause(SoundChannelMusic);
    m_musicPaused = 1;
  }
  m_sound.Play(s_effectChannel, file, false, SoundLoadCopyFile);
  // Effects take the channels in turn, so a new one doesn't replace the one just started.
  s_effectChannel = s_effectChannel == SoundChannelLastEffect ? SoundChannelFirstEffect : s_effectChannel + 1;
}

void CGameView::ResumeMusic() {
  // Only a pause made by PlaySoundEffect is undone; otherwise the call does nothing.
  if (m_musicPaused != 1) return;
  m_musicPaused = 0;
  m_sound.Resume(SoundChannelMusic);
}

void CGameView::SelectBgm() {
  CString name = "bgm\\town.ogg";
  if (m_data.m_currentFloor >= 0 && m_floor && m_floor->HasCells()) {
    const int w = m_floor->GetWidth();
    const int h = m_floor->GetHeight();
    const CString parity = (m_data.m_currentFloor + 1) % 2 == 0 ? "bgm\\even.ogg" : "bgm\\odd.ogg";
    const CString quiet = std::min(w, h) > 8 ? CString("bgm\\m_small.ogg") : parity;
    const CString busy = std::min(w, h) > 8 ? "bgm\\m_lot.ogg" : "bgm\\s_lot.ogg";
    int enemies = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto* cell = dynamic_cast<const TRV_DLay*>(m_floor->GetBlock(x, y)->m_lay);
        if (cell && cell->m_enemy) ++enemies;
      }
    }
    // A 20 by 20 floor gives 400 / 6 = 66 and 132 / 5 = 26: from 26 enemies the busy track plays,
    // from 1 to 25 the quiet one, and with none the track for the floor's parity.
    const int threshold = 2 * (w * h / 6) / 5;
    name = enemies >= threshold ? busy : enemies == 0 ? parity : quiet;
  }
  // Lets the running track play on instead of starting it again when the choice is unchanged.
  if (name == m_bgmName) return;
  m_sound.Stop(SoundChannelMusic);
  m_sound.Play(SoundChannelMusic, name, true, SoundLoadCopyFile);
  m_bgmName = name;
}
