/*
 * Carries out the battle-mode hub's commands and turns manager state and server replies into bound
 * texts and flags. A command passes through selectMode, which records the mode in the shared
 * BattleManager::battleMode, blocks the panel for a moment, then opens a panel, sends a request or
 * asks the player to join a corps. The solo, SLG and PvP panels open later, from the listeners
 * AddListener registers, so those entries work only while the hub is subscribed. Countdown events
 * go through mapWarTime to the view, whose routines write the ticking text back into this model's
 * properties.
 */
#include "strategy/war/Expedition_Model.h"

#include <optional>

#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/WiringInventory.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerGuard.h"
#include "fleet/screen/PanelParts.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/SoloManager.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "strategy/war/Expedition_View.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;

constexpr std::string_view kTapSound = "SE_tap_button_s";

// An empty std::function throws std::bad_function_call when called, so an unfilled hook is skipped
// here.
void call(const std::function<void()>& hook) {
  if (hook) hook();
}

// Without a player the level counts as 0, so every lock with a limit above 0 applies.
std::int32_t playerLevel() { return Player::player ? Player::player->Level() : 0; }

// The metal a PvP search costs at the player's level; 0 without a level row.
std::int32_t pvpMetalCost() {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables || !Player::player) return 0;
  // The row is found by LevelSid, not by the Level() number that the locks compare.
  const auto row = tables->playerLevelSample.get(Player::player->LevelSid());
  return row ? row->searchPvPNeedMetal : 0;
}

void enterPanel(UiTag tag, const Corvane::UI::UIArgs& args = {}) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

}  // namespace

// Properties and commands are registered under string names whose casing is uneven (Mat3V3State
// but Mat3v3NotStart), so a name must be copied exactly. The command lambdas hold a bare this and
// are valid only while the model lives.
Expedition_Model::Expedition_Model(plat::Ref<Expedition_View> owner) : owner_(std::move(owner)) {
  registerProperty("IsOversea", IsOverseaProperty);
  registerProperty("PanelID", PanelIDProperty);
  registerProperty("ShowSelectMatch", ShowSelectMatchProperty);
  registerProperty("IsOcclusion", IsOcclusionProperty);
  registerProperty("pvpCostMetal", pvpCostMetalProperty);
  registerProperty("PVPIsLocked", PVPIsLockedProperty);
  registerProperty("PVPLockedTip", PVPLockedTipProperty);
  registerProperty("PvpCountDown", PvpCountDownProperty);
  registerProperty("RankState", RankStateProperty);
  registerProperty("RankNotStart", RankNotStartProperty);
  registerProperty("RankIsLocked", RankIsLockedProperty);
  registerProperty("RankLockedLevel", RankLockedLevelProperty);
  registerProperty("SeasonCountdown", SeasonCountdownProperty);
  registerProperty("SlgState", SlgStateProperty);
  registerProperty("SlgNotStart", SlgNotStartProperty);
  registerProperty("SlgIsLocked", SlgIsLockedProperty);
  registerProperty("SLGLockedLevel", SLGLockedLevelProperty);
  registerProperty("SlgCountdown", SlgCountdownProperty);
  registerProperty("WorldSlgCountdown", WorldSlgCountdownProperty);
  registerProperty("SoloState", SoloStateProperty);
  registerProperty("SoloNotStart", SoloNotStartProperty);
  registerProperty("SoloIsLocked", SoloIsLockedProperty);
  registerProperty("SOLOLockedLevel", SOLOLockedLevelProperty);
  registerProperty("SoloCountdown", SoloCountdownProperty);
  registerProperty("Mat3V3State", Mat3V3StateProperty);
  registerProperty("Mat3v3NotStart", Mat3v3NotStartProperty);
  registerProperty("Mat3V3IsLocked", Mat3V3IsLockedProperty);
  registerProperty("Mat3V3LockedLevel", Mat3V3LockedLevelProperty);
  registerProperty("Mat3V3Countdown", Mat3V3CountdownProperty);
  registerProperty("GalaxyState", GalaxyStateProperty);
  registerProperty("GalaxyNotStart", GalaxyNotStartProperty);
  registerProperty("GalaxyIsLocked", GalaxyIsLockedProperty);
  registerProperty("GalaxyLockedLevel", GalaxyLockedLevelProperty);
  registerProperty("GalaxyCountdown", GalaxyCountdownProperty);
  registerProperty("CorpsBossCountdown", CorpsBossCountdownProperty);
  registerProperty("BossNotStart", BossNotStartProperty);
  registerCommand("EnterPVE", [this] { EnterPVE(); });
  registerCommand("EnterPVP", [this] { EnterPVP(); });
  registerCommand("EnterRank", [this] { EnterRank(); });
  registerCommand("EnterSLG", [this] { EnterSLG(); });
  registerCommand("EnterWorldSLG", [this] { EnterWorldSLG(); });
  registerCommand("EnterSolo", [this] { EnterSolo(); });
  registerCommand("Enter3V3", [this] { Enter3V3(); });
  registerCommand("EnterCampBattle", [this] { EnterCampBattle(); });
  registerCommand("EnterBossBattle", [this] { EnterBossBattle(); });
  registerCommand("OpenSelectMatchPage", [this] { OpenSelectMatchPage(); });
  registerCommand("CloseSelectMatchPage", [this] { CloseSelectMatchPage(); });
  registerCommand("OpenBattleListOne", [this] { OpenBattleListOne(); });
  registerCommand("OpenBattleListTwo", [this] { OpenBattleListTwo(); });
}

// The flag is written before selectMode because selectMode sends the state request within the same
// call; set afterwards, it would still hold the previous choice when the request goes out.
void Expedition_Model::EnterSLG() {
  Slg::instance().isWorldSLG = false;
  selectMode(BattleType::SLG, SlgType::CorpsWar, false);
}

void Expedition_Model::EnterWorldSLG() {
  Slg::instance().isWorldSLG = true;
  selectMode(BattleType::SLG, SlgType::CorpsWar, true);
}

void Expedition_Model::EnterSolo() {
  SoundKit::playSound(kTapSound);
  selectMode(BattleType::SLG, SlgType::SoloWar, false);
}

// Only asks. The page appears when E_GetPLayerIsInRoom_Rsp arrives and its listener sets
// ShowSelectMatchProperty from the reply.
void Expedition_Model::OpenSelectMatchPage() { call(hooks.sendGetPlayerIsInRoom); }

void Expedition_Model::OpenBattleListOne() {
  PanelIDProperty.set(PageOne);
  // Playing the list's tween backwards undoes the forward slide-out that slideOutAndRun plays
  // before an opening.
  if (Expedition_View* view = owner_.get()) view->playList(false, false);
}

void Expedition_Model::OpenBattleListTwo() {
  PanelIDProperty.set(PageTwo);
  if (Expedition_View* view = owner_.get()) view->playList(true, false);
  // Sent after the page is set, so a listener that reads PanelIDProperty already finds page two.
  Messenger::Broadcast(EGameEvent::E_WhenSelectBattleListTwo);
}

// The shared mode is stored before the branch runs, and the branches that end in a request or in
// the no-corps dialog may put it back to NONE. kind and world matter only for BattleType::SLG.
void Expedition_Model::selectMode(BattleType mode, SlgType kind, bool world) {
  SoundKit::playSound(kTapSound);
  BattleManager::battleMode = mode;
  IsOcclusionProperty.set(true);
  // The block lasts 2.5 s while a slide-out opens its panel after 0.5 s, so further taps stay
  // blocked for about 2 s after the opening. WhileAlive ties the callback to the view, which holds
  // the model, so the bare this is not used once the view is gone.
  TimeEventManager::Instance().DelyAction(kOcclusionSeconds, WhileAlive(owner_, [this] { IsOcclusionProperty.set(false); }));
  Expedition_View* view = owner_.get();
  switch (BattleManager::battleMode) {
    case BattleType::PVP:
      selectPvp();
      break;
    case BattleType::PVE:
      if (view) {
        view->slideOutAndRun(false, [] {
          // Player data is read when the step runs, 0.5 s after the slide-out begins, so a change
          // during the slide still counts. The star selection opens when fieldStars holds
          // unlock_newStar, otherwise the star map.
          const Player* player = Player::player.get();
          if (player && player->fieldStars.contains(player->unlock_newStar)) {
            enterPanel(UiTag::SelectStarMap);
            return;
          }
          // Set before the panel is entered, so the type is in place when the star map opens.
          if (StarMapManager* stars = StarMapManager::Find()) stars->CurPveType = PveType::LaiEn;
          enterPanel(UiTag::StarMap);
        });
      }
      break;
    case BattleType::SLG:
      selectSlg(kind, world);
      break;
    case BattleType::RANK:
      if (view) view->slideOutAndEnter(false, UiTag::RankChallenge);
      break;
    case BattleType::GalaxyBattle:
      GalaxyBattleManager::GetGalaxyBattle();
      // The camp war's reply finds its tag current, so the hub stays off the history.
      if (auto* panels = Corvane::UI::UIManager::Instance()) panels->currentTag = UiTag::GalaxyBattle_View;
      break;
    case BattleType::BOSS_BATTLE:
      // The bare view pointer is enough here: selectWithCorps calls the function before it returns
      // and does not keep it. The slide is page two's.
      selectWithCorps(CorpsManager::myCorp != nullptr, "Please_Join_The_Corps_First_Boss", [view] {
        if (view) view->slideOutAndEnter(true, UiTag::BossView);
      });
      break;
    default:
      break;
  }
}

// The checks run from cheapest to most intrusive: a search already requested or ready ends the
// call silently, then the metal is checked, and only then may a dialog appear.
void Expedition_Model::selectPvp() {
  const BattleState state = BattleManager::sceneState;
  if (state == BattleState::BATTLE_REQ || state == BattleState::BATTLE_READY) return;
  if (!Player::CheckPlayerRes(PlayerResType::Metal, pvpMetalCost())) return;
  // The conditional yields a temporary, and binding it to a const reference extends its life to
  // the end of the function.
  const auto& safe = Player::player ? Player::player->safeTimeEvent() : nullptr;
  // The search may run much later, from the dialog, so it carries a handle to the view and is
  // dropped if the view is gone by then.
  auto search = WhileAlive(owner_, [view = owner_] { view->pvpBattle(); });
  // While the player's safeTimeEvent is still running, the search is handed to the dialog as its
  // callback; with no event or a finished one it starts at once.
  if (safe && !safe->isOver()) {
    Corvane::UI::UITopManager::popDialog("attck_alert", {}, search, false);
  } else {
    search();
  }
}

// withCorps is called only when hasCorps is true, which is why selectSlg may pass an empty
// function together with false. Without a corps no mode is entered, so battleMode goes back to
// NONE, and the dialog's callback leads to the NoCorps panel.
void Expedition_Model::selectWithCorps(bool hasCorps, const std::string& noCorpsDialog,
                                       const std::function<void()>& withCorps) {
  if (hasCorps) {
    withCorps();
    return;
  }
  Corvane::UI::UITopManager::popDialog(noCorpsDialog, {}, [] { enterPanel(UiTag::NoCorps, {std::int32_t{1}}); });
  BattleManager::battleMode = BattleType::NONE;
}

void Expedition_Model::selectSlg(SlgType kind, bool world) {
  switch (kind) {
    case SlgType::CorpsWar:
      if (!CorpsManager::myCorp) {
        selectWithCorps(false, "Please_Join_The_Corps_First", {});
        // selectWithCorps has already reset battleMode, so only the SLG type is left to clear
        // before leaving without a request.
        Slg::instance().CurSlgType = SlgType::None;
        return;
      }
      if (SlgManager* manager = SlgManager::Find()) manager->GetSlgState(world);
      break;
    case SlgType::SoloWar:
      SoloManager::SendGetSoloState();
      break;
    case SlgType::Slg3V3War:
      call(hooks.sendGet3v3State);
      break;
    case SlgType::CampBattle:
      SlgCampBattleManager::SendGetCampBattleState();
      break;
    default:
      break;
  }
  // Nothing has been entered yet, only asked for, so the mode returns to NONE and the match
  // selection closes while the reply is awaited.
  BattleManager::battleMode = BattleType::NONE;
  ShowSelectMatchProperty.set(false);
}

void Expedition_Model::RefreshPage(const Corvane::UI::UIArgs& args) {
  // Cleared first, because an entry chosen by the second argument below sets the block again and
  // must keep it.
  IsOcclusionProperty.set(false);
  RefreshPvp();
  std::optional<std::int32_t> page;
  if (!args.empty()) {
    page = fleet_screen::IntArg(args, 0);
    if (!page) plat::log::warning("Expedition_View: the page argument is no whole number; the last page kept");
  }
  // Any non-zero page means page two: 0 opens list one, 1 or 3 opens list two. Without a usable
  // argument the page still held in PanelIDProperty is opened again.
  const bool pageTwo = page ? *page != 0 : PanelIDProperty.get() == PageTwo;
  if (pageTwo) {
    OpenBattleListTwo();
  } else {
    OpenBattleListOne();
  }
  // The second argument picks an entry as if its button were tapped, with sound, block and
  // request. Arguments {1, 5} open page two and then run EnterSLG, so the page has to be settled
  // before this point.
  if (const auto* entry = Corvane::UI::ArgAt<std::int32_t>(args, 1)) {
    if (*entry == 4) EnterSolo();
    if (*entry == 5) EnterSLG();
  }
  // The rank lock is not refreshed here; RefreshRankTime does it when the season event arrives,
  // since it also depends on the season's state.
  RefreshSoloLocked();
  RefreshSlgLocked();
  RefreshMat3V3Locked();
  RefreshGalaxyBattle();
}

void Expedition_Model::RefreshPvp() {
  pvpCostMetalProperty.set(std::to_string(pvpMetalCost()));
  PVPIsLockedProperty.set(!BattleManager::pvpIsOpen);
  // The tip is written only while PvP is closed; once it opens, the old text stays in the property
  // and PVPIsLockedProperty tells whether it applies.
  if (!BattleManager::pvpIsOpen) PVPLockedTipProperty.set(plat::ui::EscapeMarkup(BattleManager::pvpLockedTips));
  if (Expedition_View* view = owner_.get()) view->restartPvp();
}

// Clearing before testing lets an entry open again once the player has reached the level. The two
// texts are left untouched when it is open, so they mean something only together with isLocked.
void Expedition_Model::applyLevelLock(const Lock& lock, std::int32_t limit) {
  lock.isLocked.set(false);
  lock.notStart.set(false);
  lockBelow(lock, limit);
}

void Expedition_Model::lockBelow(const Lock& lock, std::int32_t limit) {
  // A level equal to the limit is enough: with a limit of 10, level 9 is locked and level 10 is
  // open.
  if (playerLevel() >= limit) return;
  lock.isLocked.set(true);
  lock.notStart.set(true);
  lock.lockedLevel.set(plat::text::Format(localizedText("Locked_Level"), limit));
  lock.state.set(localizedText("Locked"));
}

void Expedition_Model::RefreshSoloLocked() {
  // Lock is filled by position: isLocked, notStart, lockedLevel, state. The first two share a type
  // and so do the last two, so a swapped pair still compiles.
  applyLevelLock({SoloIsLockedProperty, SoloNotStartProperty, SOLOLockedLevelProperty, SoloStateProperty},
                 BattleManager::soloLimitLevel);
}

void Expedition_Model::RefreshSlgLocked() {
  applyLevelLock({SlgIsLockedProperty, SlgNotStartProperty, SLGLockedLevelProperty, SlgStateProperty},
                 BattleManager::slgLimitLevel);
}

void Expedition_Model::RefreshMat3V3Locked() {
  applyLevelLock({Mat3V3IsLockedProperty, Mat3v3NotStartProperty, Mat3V3LockedLevelProperty, Mat3V3StateProperty},
                 BattleManager::mat3v3LimitLevel);
}

void Expedition_Model::RefreshGalaxyBattle() {
  applyLevelLock({GalaxyIsLockedProperty, GalaxyNotStartProperty, GalaxyLockedLevelProperty, GalaxyStateProperty},
                 GalaxyBattleManager::galaxyLimitLevel);
}

void Expedition_Model::RefreshRankTime() {
  const bool running = RankChallengeManager::StartSeason;
  RankNotStartProperty.set(!running);
  if (!running) RankStateProperty.set(localizedText("Not_Start"));
  if (Expedition_View* view = owner_.get()) view->restartSeason(running);
  // Only the lock flag is cleared here: the season's flag stands unless the level locks.
  RankIsLockedProperty.set(false);
  // Runs last so that "Locked" replaces the "Not_Start" text and the not-started flag is raised
  // even during a running season.
  lockBelow({RankIsLockedProperty, RankNotStartProperty, RankLockedLevelProperty, RankStateProperty},
            BattleManager::rankLimitLevel);
}

// Either shows the text as it is or keeps it as the prefix for a ticking countdown. The text is
// escaped here once, so the routine can join it to the time as it stands. routine is an int
// because the header only forward-declares Expedition_View and cannot name its nested enum.
void Expedition_Model::mapWarTime(std::int32_t seconds, const std::string& text, bool textAlone, std::string& tips,
                                  plat::bind::Property<std::string>& shown, int routine) {
  if (textAlone) {
    shown.set(plat::ui::EscapeMarkup(text));
    return;
  }
  // Stored before the restart, since the routine reads this string on each tick.
  tips = plat::ui::EscapeMarkup(text);
  if (Expedition_View* view = owner_.get()) view->restartMapWar(static_cast<Expedition_View::Countdown>(routine), seconds);
}

void Expedition_Model::AddListener() {
  // Dropping old subscriptions first keeps a repeated call from handling each event twice.
  listeners_.clear();
  // The listeners capture this bare pointer, so they must be removed before the view goes; its
  // hide and OnDestroy both do that.
  Expedition_View* view = owner_.get();
  if (!view) return;
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  using Text = std::string;
  // The two SLG events show the text alone only at exactly 0, while solo and galaxy do so for
  // anything below 1.
  add(EGameEvent::E_Refresh_Slg_Time, Listener<std::int32_t, Text>(this, "slg", [this, view](std::int32_t s, const Text& t) {
        mapWarTime(s, t, s == 0, view->slgtips, SlgCountdownProperty, Expedition_View::SlgCountDown);
      }));
  add(EGameEvent::E_Refresh_WorldSlg_Time,
      Listener<std::int32_t, Text>(this, "worldSlg", [this, view](std::int32_t s, const Text& t) {
        mapWarTime(s, t, s == 0, view->worldSLGTips, WorldSlgCountdownProperty, Expedition_View::WorldSlgCountDown);
      }));
  add(EGameEvent::E_Refresh_Solo_Begain_Countdown,
      Listener<std::int32_t, Text>(this, "solo", [this, view](std::int32_t s, const Text& t) {
        mapWarTime(s, t, s < 1, view->soloTips, SoloCountdownProperty, Expedition_View::SoloCountDown);
      }));
  add(EGameEvent::E_Refresh_Galaxy_Countdown,
      Listener<std::int32_t, Text>(this, "galaxy", [this, view](std::int32_t s, const Text& t) {
        mapWarTime(s, t, s < 1, view->battleTips, GalaxyCountdownProperty, Expedition_View::BattleCountDown);
      }));
  add(EGameEvent::E_Refresh_Pvp_Time, Listener<>(this, "pvp", [view] { view->restartPvp(); }));
  // The event's three values are ignored; RefreshRankTime reads the season from
  // RankChallengeManager instead.
  add(EGameEvent::E_challenge_GetRankSeason,
      Listener<std::int32_t, bool, std::int32_t>(this, "season",
                                                 [this](std::int32_t, bool, std::int32_t) { RefreshRankTime(); }));
  add(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP, Listener<>(this, "boss", [view] { view->restartCorpsBoss(); }));
  add(EGameEvent::E_Get_Solo_State_RSP, Listener<std::int32_t>(this, "soloState", [view](std::int32_t state) {
        // State 1: the solo manager joins the running game itself.
        if (state != 1) view->slideOutAndEnter(false, UiTag::MatchingInterface);
      }));
  // The flag is true when the player is not in a room, and only then does the selection page show.
  // The broadcast goes out in both cases, after the property is set.
  add(EGameEvent::E_GetPLayerIsInRoom_Rsp, Listener<bool>(this, "inRoom", [this](bool notInRoom) {
        ShowSelectMatchProperty.set(notInRoom);
        Messenger::Broadcast(EGameEvent::E_OpenSelectMatchPanel);
      }));
  // For the map and for PvP the list slides out only when these events arrive, not when the button
  // is tapped.
  add(EGameEvent::E_INTO_SLG, Listener<>(this, "intoSlg", [view] { view->slideOutAndEnter(false, UiTag::SLG); }));
  add(EGameEvent::E_INTO_PVP, Listener<>(this, "intoPvp", [view] { view->slideOutAndEnter(false, UiTag::Battle); }));
}

// The entries are listed by hand, so a field added to ExpeditionHooks joins the table only when it
// is named here too.
CORVANE_HOOK_TABLE(ExpeditionHooks, "Expedition_Model::hooks", Expedition_Model::hooks, sendGetPlayerIsInRoom, sendGet3v3State, showMainStatusBar);
