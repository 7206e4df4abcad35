// CGameView: the one game window; it holds the game state and every piece of screen state.
#pragma once

#include <QPoint>
#include <cstddef>
#include <memory>
#include <vector>

#include "frontend/view/TextFit.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_ItemArray.h"
#include "platform/afx/CStringArray.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/wnd/CWnd.h"
#include "sound/SoundManager.h"

class TRV_FieldFloor;
class TRV_RecordField;
class TRV_DLay;
class TRV_FieldMapAppear;
class CChannelServer;
class ZQV_Channel;

// The pending yes/no question of CGameView::m_prompt; 0 is none.
enum PromptKind : int {
  PromptNone = 0,
  PromptUpStairs = 1,
  PromptDownStairs = 2,
  PromptReturnPoint = 3,
  PromptDroppings = 4,
  PromptPurchase = 5,
  PromptMeal = 6,
  PromptToilet = 7,
  PromptUnused = 8,  // no question sets it
  PromptHospital = 9,
  PromptRefiner = 10,  // the refiner-arrival screen asks
  PromptBomb = 11,
  PromptBlueMushroom = 12,
  PromptSale = 13,
  PromptEscape = 14,
  PromptAddFloor = 15,
  PromptBirdLime = 16,
  PromptJump = 17,
  PromptAirGuard = 18,
  PromptJelly = 19,
  PromptCurtainWall = 20,
  PromptCurtainDoor = 21,
  PromptGrenade = 22,
};

// A member of the main frame, built before any window exists: its constructor loads the
// saved game (or starts a new one) and starts the music, so the first paint shows the
// loaded state. GUI thread only. Every handler that changes the screen sets m_dirty and
// calls RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW).
class CGameView : public CWnd {
 public:
  // Sound channels stopped when the view goes.
  static constexpr int kChannelsStoppedAtEnd = 15;
  // Below this many pixels in either direction the paint leaves the window black.
  static constexpr int kMinPaintSide = 4;

  // Needs glsInitializeLibrary first (the sound manager opens the mixer).
  CGameView();
  ~CGameView() override;
  CGameView(const CGameView&) = delete;
  CGameView& operator=(const CGameView&) = delete;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void OnSize(UINT nType, int cx, int cy) override;

  // Paints the current screen into the back buffer; rect is the client rectangle.
  void DrawScreen(const CRect& rect);
  // The cell notice and the current message over the screen; 1 when a message was drawn.
  // Takes the oldest queued text when none is current, whole (its sound tag unplayed).
  int DrawMessageBox(const CRect& rect);

  // The screens of DrawScreen, on the back buffer.
  void DrawTreasureList(const CRect& rect);
  void DrawDeath(const CRect& rect);
  void DrawRefinerArrival(const CRect& rect);
  void DrawJewelSettlement(const CRect& rect);
  void DrawAntiqueSettlement(const CRect& rect);
  void DrawTown(const CRect& rect);
  // Starts on worker threads what the first paint of a game saved in town needs: the town
  // menu's full-window picture, the font database and (on the NT family) the two logo
  // metafiles from the working folder; called once at start-up, before the view is made.
  // The picture is handed over to the GUI thread when the town first shows it, the logos
  // when the town menu first asks for them.
  static void PreloadTownScreen();
  // Waits for the logos read since start-up and stores them in theLogoMetafile and
  // theBrinmoorLogoMetafile where these are still null (a logo already there is kept and
  // the one read is deleted); nothing when none are on their way.
  static void ClaimPreloadedTownLogos();
  // The bytes the town's and the refiner's full-window pictures may keep between paints, and
  // keep now.
  static std::size_t ScreenPictureBudgetBytes();
  static std::size_t HeldScreenPictureBytes();
  void DrawMaze(const CRect& rect);
  // Leaves no map cell clickable until a map draws the cells again.
  void ForgetMapCellRects();
  // Maze screen layout, its hint panel and bars, and the town's sale list.
  struct MazeLayout {
    BOOL hasFront = FALSE;  // the large view, and with it the bars
    CRect front;
    BOOL hasMap = FALSE;
    CRect map;
    int smallViewCount = 0;  // 3 (left, right, back) or 0
    CRect smallViews[3];
    BOOL hasPanel = FALSE;
    CRect panel;
    int panelFontFactor = 0;  // for ScaleToRect
  };
  // Where display mode 0 to 4 puts each part on the client rectangle; any other mode
  // shows nothing.
  static MazeLayout GetMazeLayout(const CRect& client, int displayMode);
  // Up to 6 hints of the followed number on the current floor; picks the number first
  // when none is followed yet. The rows share the panel above textBottom, and the font of
  // pointSize tenths is made smaller until every hint's text stays in its own row.
  void DrawHintPanel(const CRect& panel, int pointSize, int textBottom);
  // The lantern and health bars at the left of the front view.
  void DrawMazeBars(const CRect& front);
  // The floor map and its heading arrow (none when arrow is null) on the back buffer, copied
  // from m_mapPanel while what they show stays the same, and drawn there again when it
  // changes; drawn directly where the drawing leaves the map's rectangle or the fast paths
  // are off, and not copied where the back buffer still holds the copy untouched (see
  // CDC::WatchPixels). The cells' screen rectangles are set either way.
  void DrawMapPanel(TRV_FieldMapAppear& map, const char* arrow, int arrowPoints);
  void DrawMapContent(CDC& dc, TRV_FieldMapAppear& map, const char* arrow, int arrowPoints);
  // The rows of m_saleLines, m_saleRowsPerPage to a page; fill non-zero blackens the client
  // rectangle first (the town passes 0 to keep its picture).
  void DrawSaleList(const CRect& rect, int fill);

  // When no message is current, the oldest queued one becomes current with its sound tag
  // split off and played.
  void TakeNextMessage();
  // Keys and clicks, stairs, town, floors and the refiner.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void ShowQuickHelp();
  void ShowPendingJewels();
  void ShowPendingAntiques();
  void OpenHintList();
  void ShowStatusDialog();
  void ShowInfoDialog();
  void ShowRefinerArrival();
  void GoUpstairs();
  void GoDownstairs();
  void ReturnToTown();
  void EnterMaze();
  void CreateNextFloor();
  void SaveGame();
  void RunRefiner();
  // Combat and supplies; 1 from Charge when the cell ahead is free.
  int Charge();
  void UseBow();
  // Combat: the player's attacks, the monsters' attacks on him, and the end of a monster.
  // One attack of the player on the monster standing in cell: distance above 1 is a shot with
  // the bow in use, else a blow with the melee weapon in use. 1 when the monster left the cell.
  int ResolveAttack(TRV_DLay* cell, int distance);
  // The bow command; ignoreEdges non-zero shoots through walls and doors. The result of
  // ResolveAttack when a shot or blow was made, else 0.
  int ShootBow(int ignoreEdges);
  // Removes the monster standing in cell, with its message and kill reward.
  void KillEnemy(TRV_DLay* cell);
  // Throws the surviving monster of cell up to cells cells away from the player (15: no limit);
  // 1 when it moved.
  int KnockBack(TRV_DLay* cell, int cells);
  // The texts of a monster's attack on the player (MonsterAttack).
  enum MonsterAttackKind { MonsterBlow = 0, MonsterMissile = 1, MonsterCharge = 2, MonsterAnswer = 3 };
  // A monster's attack that hits when the draw modulo 100 is below hitChance, through the air
  // guard and the armour; the hit points only go down (to 0 at least), death is the caller's.
  void MonsterAttack(int kind, int hitChance, int damage);
  void AskAirGuard();
  void AskSetBomb();
  void AskSetBirdLime();
  void AskCurtainDoor();
  void AskThrowGrenade();
  void AskPassJelly();
  void AskCurtainWall();
  void BuryDroppings();
  void TeleportToMark();
  // The Y answer of a supply question (PromptBomb to PromptGrenade).
  void CarryOutSupplyAnswer(int prompt);

 private:
  void TreasureListKey(UINT key);
  void AdvanceJewelSettlement();
  void AdvanceAntiqueSettlement();
  void AnswerPrompt(UINT key);
  void AnswerYes(int prompt);
  void DropPendingPurchase();
  void FunctionKey(UINT key);
  void OpenTreasureList();
  void UpdateTitle();
  void TownKey(UINT key);
  void ShopKey(int digit);
  void RestKey(int digit);
  void SaleListKey(UINT key);
  void OpenSaleList(int facility);
  void RebuildSaleLines();
  void Purchase();
  void SellSelection();
  void AnswerRefiner();
  void MazeKey(UINT key);
  void StepForward();
  void ActionKey();
  void PageHint(int direction);
  void ToggleHintDone();
  void QueueText(UINT stringId);
  // Makes floor and memory the walking floor of index floorIndex, deleting the old pair.
  void SwitchFloor(TRV_FieldFloor* floor, TRV_RecordField* memory, int floorIndex);
  void ShowFirstHint();
  // Floor index from its file; when the file is missing or damaged (the damaged one is
  // kept in a backup folder) a floor built afresh in its place, after telling the player,
  // with *replaced set. Null only when a damaged file could not be kept.
  TRV_FieldFloor* LoadFloorOrReplace(int index, TRV_RecordField** memory, bool* replaced);
  // The afresh part of LoadFloorOrReplace, for floor index whose file is missing or (damaged)
  // was refused: keeps a damaged file, builds the floor and tells the player. Null only
  // when a damaged file could not be kept.
  TRV_FieldFloor* ReplaceLostFloor(int index, bool damaged, TRV_RecordField** memory);
  // After a start-up load that read the game file but lost its current floor (failure
  // LoadMissingFloor or LoadDamagedFloor): that floor built afresh as the stairs do, the
  // player on its up stairs, saved with the game; it is then m_data's walking floor. False,
  // with nothing changed, for any other failure or when a damaged file could not be kept.
  bool RebuildCurrentFloor(ZQV_LoadFailure failure);
  // SaveBase, together with floor index when it was built afresh (a replaced floor).
  int SaveBaseWith(TRV_FieldFloor* floor, TRV_RecordField* memory, int index, bool replaced);
  // After a start-up load that failed for failure (not LoadNoGame): moves the old game's
  // files into a backup folder and tells the player why and where they are.
  void KeepFailedGame(ZQV_LoadFailure failure);

 public:
  // Plays file on the next effect channel (2 to 15 in turn); pause non-zero pauses the
  // music until ResumeMusic.
  void PlaySoundEffect(const CString& file, int pause);
  // Resumes the music that a sound tag paused, once its message is dismissed.
  void ResumeMusic();
  // Chooses the music of the town or the walking floor and starts it when it changed.
  void SelectBgm();
  // Records the player's cell of the walking floor in the map memory.
  void UpdateMapMemory();
  // Turns, needs, death and digging.
  // One turn of the clock: turn counter, lantern, monsters, hunger and bowels, the player's
  // cell, every cell's timers, a thrown grenade, the air guard and the one-time notes. It
  // goes on to its end even after the player died in it. Sets m_dirty and returns it (1).
  int AdvanceTurn();
  // The two need clocks of AdvanceTurn.
  void UpdateHunger();
  void UpdateBowel();
  // One press of the meal key; 1 when it counted (the caller then runs one more turn).
  int Eat();
  // One press of the relief key (forced 0), or the relief the bowel clock forces (1);
  // 1 when it counted, 0 when refused or forced onto a cell that takes no droppings.
  int Defecate(int forced);
  // 0 while a relief is under way; else breaks off a meal unless keepMeal, and 1.
  int CheckNotBusy(int keepMeal);
  // False, after saying so, in display mode 4 (the map alone).
  bool CheckDisplayModeAllowsAction();
  // Queues a death message; the player is dead by his hit points alone.
  void Die();
  // The dig key: opens a treasure box or deepens the player's cell with the first tool
  // that reaches, then takes every find now reached. A refusal replaces the current
  // message and costs no turn.
  void Dig();
  // The monsters' part of a turn: each spends its actions on attacks or steps; the player's
  // death is declared once, at its end.
  void RunEnemyPhase();
  // Counts a buried bomb's fuse down (tick 1; a fuse of 1 explodes) or blows up a grenade's
  // target (tick 0) on cell, the cell at linear index of the walking floor.
  void Explode(TRV_DLay* cell, int index, int tick);

 private:
  void RunCellEvent();
  void PickUpHint(TRV_DLay& cell);
  void SweepCells();
  void LandGrenade();
  void QueueOneTimeNotes();
  void TakeFinds(TRV_DLay& cell);

 public:

  // The remote players' channel (it runs only where a server has been put in
  // m_channelServer, which the game never does). WM_USER + 1, sent by a channel once a
  // whole message has arrived: 5 name, 7 and 9 token, 15 floor occupants; 1 handled, 0
  // after a failure, which sets the channel's state to 7.
  LRESULT OnChannelEvent(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnoredMessage(WPARAM wParam, LPARAM lParam);  // WM_USER + 2 and + 3: 1
  LRESULT OnChannelSweep(WPARAM wParam, LPARAM lParam);    // WM_USER + 4, posted by a failed channel
  LRESULT OnChannelJoined(WPARAM wParam, LPARAM lParam);   // WM_USER + 5 (index, channel), posted after a login
  // Message 5: the name (cut to 16 CP932 bytes) stored and sent to the other players (6).
  void SetChannelName(ZQV_Channel* pChannel);
  // Message 15: the occupants put into the cached floor and sent to the other players.
  void RelayFloorOccupants(ZQV_Channel* pChannel);

  // The effect channel the next effect plays on (process-wide, not saved).
  static int NextEffectChannel() { return s_effectChannel; }

  TRV_FieldFloor* m_floor = nullptr;       // the walking floor, also ZQV_Data::m_floor; owned
  TRV_RecordField* m_mapMemory = nullptr;  // its map memory, also ZQV_Data::m_mapMemory; owned
  ZQV_Data m_data;
  CDC* m_backDC = nullptr;                 // made on the first paint and kept
  CBitmap* m_backBitmap = nullptr;         // remade at the client size after a resize
  // The floor map's last pixels, with what they show (empty: none kept).
  struct MapPanel {
    CDC dc;
    CBitmap bitmap;
    QPoint origin;  // of the bitmap on the back buffer, a multiple of 8 from its origin
    std::vector<long long> shown;
    bool copied = false;  // the bitmap as it is now was copied to the back buffer, and watched there
  };
  std::unique_ptr<MapPanel> m_mapPanel = std::make_unique<MapPanel>();
  int m_dirty = 0;                         // 1: the next paint redraws the whole screen
  int m_rebuildBitmap = 0;                 // 1: the next redraw first remakes the bitmap
  CStringArray m_messageQueue;             // waiting texts, oldest first
  CString m_message;                       // the text on screen; empty: none
  int m_prompt = 0;                        // PromptKind, 0: no question
  int m_townFacility = 0;                  // TownFacility
  ZQV_Item* m_pendingPurchase = nullptr;   // offered in a shop; owned
  int m_pendingPrice = 0;
  int m_settlementStep = 0;                // > 0 jewel table, < 0 antique table, 0 none
  CString m_fontFace;                      // "ＭＳ ゴシック"
  int m_listPage = -1;                     // treasure list page; -1 closed
  CString m_saleTitle;
  int m_salePage = -1;
  ZQV_ItemArray m_workItems;               // borrowed items of a list; emptied, never deleted
  CStringArray m_saleLines;                // "[%d] %s"
  ZQV_Item* m_saleSelection = nullptr;     // borrowed
  int m_saleRowsPerPage = 0;
  int m_jumpX = 0;
  int m_jumpY = 0;
  int m_jumpPrice = 0;
  int m_shownHint = -1;                    // hint number of the hint panel; -1 none chosen
  FitMemo m_hintFit;                       // the hint panel's font size
  FitMemo m_cellNoticeFit;                 // the cell notice's font size
  BYTE m_grenadeThrown = 0;
  BYTE m_boxShown = 0;                     // 1 while a boxed message is on screen
  SoundManager m_sound;
  int m_musicPaused = 0;                   // 1 while a sound tag holds the music
  CString m_bgmName;                       // the file now on channel 0
  CChannelServer* m_channelServer = nullptr;  // the remote players' server; owned; the game makes none

 private:
  // The content object of the player's cell on the walking floor, or null.
  TRV_DLay* PlayerCell() const;
  // The notice of the player's cell (and its colour), or null when the cell has none.
  const char* CellNoticeText(COLORREF* colour) const;
  int CellNoticePointSize(CDC& dc, const char* text, const CRect& rect);
  // Where the lit copy of the cell notice begins at the bottom of rect; rect's bottom when
  // no notice is drawn.
  int CellNoticeTop(CDC& dc, const CRect& rect);
  void DrawCellNotice(CDC& dc, const CRect& rect);

  static int s_effectChannel;
};
