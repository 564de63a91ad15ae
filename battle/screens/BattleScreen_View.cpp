/*
 * Runs the battle screen from creation to teardown. Awake resolves the sub-panels and builds the
 * model; show subscribes to game messages, prepares the scene, aims the camera and picks the
 * opening sub-panel; hide closes the panels and restores the cameras. In between, broadcasts drive
 * the panel switches, and StartBattle starts a named routine that ends the fight when
 * BattleManager::battleRemainTime runs out. Sub-panels are held as Refs and tested at use, so a
 * layout lacking one still works with the rest.
 */
#include "battle/screens/BattleScreen_View.h"

#include <string>

#include "battle/screens/BattleLives.h"
#include "battle/screens/BattlePanelBase.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/BattleScreenButtonEffect.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/lookover/ColonizeShipView.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/host/Sharing.h"
#include "ui/services/anchored/DUIManager.h"

#include <fmt/format.h>

using Corvane::UI::UIArgs;

namespace {

// Start and stop must use the same name, since the routine is found by it.
constexpr const char* kShellClockRoutine = "shellBattleClock";

// A missing object and a missing component give the same warning and an empty Ref, so callers must
// test get() before use.
template <class T>
plat::Ref<T> shellChild(plat::GameObject& root, const char* path) {
  plat::GameObject* child = root.FindChild(path);
  T* found = child ? child->GetComponent<T>() : nullptr;
  if (!found) plat::log::warning(fmt::format("battle screen: no {} under the panel", path));
  return found ? plat::Ref<T>(*found) : plat::Ref<T>();
}

// Unlike shellChild, a missing object is not logged.
plat::Ref<plat::GameObject> shellChildObject(plat::GameObject& root, const char* path) {
  plat::GameObject* child = root.FindChild(path);
  return child ? plat::Ref<plat::GameObject>(*child) : plat::Ref<plat::GameObject>();
}

// Accepts null, so a failed sceneObject lookup can be passed straight in.
void shellSetActive(plat::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void shellDui(DUIManager::UiTag tag) {
  if (DUIManager* d = DUIManager::Instance()) d->switchTo(tag);
}

// The sub-panel's model marked shown, so that the next hide runs in full.
void shellMarkShown(UISubInterface* panel) {
  if (panel && panel->context) panel->context->UIState(true);
}

// Polls once a second, so the time-over may be noticed late: if time runs out 0.3 s after a check,
// the fight ends about 0.7 s after that. With no time left at the start, the loop is skipped at
// once.
plat::Routine shellBattleClock() {
  while (BattleManager::battleRemainTime > 0.0f) co_await plat::WaitForSeconds{1.0f};
  // The fight may have ended by another path during the wait; then there is nothing to report or
  // quit.
  if (!BattleManager::InBattle()) co_return;
  SendBattleLives();
  BattleManager::quitBattle(true);
}

// The host asked for the screen edges to be re-anchored (kept by the common manager).
bool shellNeedsAnchors() {
  // The cast gives null for an absent manager or one of another type, and both count as no
  // request.
  const auto* common = dynamic_cast<const CommonManager*>(GeneralManager::FindManager("CommonManager"));
  return common && common->needSetAnchor;
}

// Values are positional: left, right, bottom, top, each as a float and an offset that
// anchorWidgets cuts to int. The offsets below are whole numbers, so the cut loses nothing. As all
// eight are floats, a swapped pair would still compile.
struct ShellAnchorRow {
  plat::Ref<plat::GameObject> BattleScreen_View::*widget;
  float lr, la, rr, ra, br, ba, tr, ta;
};

constexpr ShellAnchorRow kShellAnchors[] = {
    {&BattleScreen_View::resWidget, 0, 712, 0, 722, 1, -64, 1, -54},
    {&BattleScreen_View::backBtn, 0, 30, 0, 102, 1, -64, 1, -3},
    {&BattleScreen_View::nextBtn, 1, -79, 1, -27, 1, -67, 1, -5},
    {&BattleScreen_View::pveGrid, 0, 155, 0, 254, 0.5f, 13, 0.5f, 113},
    {&BattleScreen_View::levelStar, 0, 74, 0, 205, 0, 156, 0, 172},
};

}  // namespace

void BattleScreen_View::Awake() {
  plat::GameObject& root = gameObject();
  layout = shellChildObject(root, "Layout");
  m_startPanel = shellChild<BattleStartPanel>(root, kStartPath);
  m_battlePanel = shellChild<BattlePanelBase>(root, kBattlePath);
  m_driveShipPanel = shellChild<UISubInterface>(root, kDrivePath);
  m_colonizeShipView = shellChild<ColonizeShipView>(root, kColonizePath);
  resWidget = shellChildObject(root, "Layout/Start/READY/Top/ResAnchors");
  backBtn = shellChildObject(root, "Layout/Start/READY/Top/backButton");
  nextBtn = shellChildObject(root, "Layout/Start/READY/Top/NextButton");
  pveGrid = shellChildObject(root, "Layout/Start/READY/Top/pveGrid");
  levelStar = shellChildObject(root, "Layout/Battle/Top/LevelStar");
  // Looked up by hand, not through shellChild, so a layout without the menu or its effect logs no
  // warning.
  plat::GameObject* menu = root.FindChild("Layout/Menu");
  auto* menuMotion = menu ? menu->GetComponent<BattleScreenButtonEffect>() : nullptr;
  menuEffect = menuMotion ? plat::Ref<BattleScreenButtonEffect>(*menuMotion) : plat::Ref<BattleScreenButtonEffect>();
  model = std::make_shared<BattleScreen_Model>(plat::Ref<BattleScreen_View>(*this));
  initContext(model);
  // Must follow the lookups above, because the anchor table reaches the widgets through these
  // members.
  if (shellNeedsAnchors()) anchorWidgets();
}

// Ties the table's widgets to the layout object. A row whose object or Widget is missing is
// skipped and the others still apply; without a layout nothing changes. UpdateAnchors runs once
// per widget, after its four edges are set.
void BattleScreen_View::anchorWidgets() {
  plat::GameObject* target = layout.get();
  if (!target) return;
  for (const ShellAnchorRow& row : kShellAnchors) {
    plat::GameObject* object = (this->*row.widget).get();
    auto* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
    if (!widget) continue;
    const plat::Ref<plat::GameObject> to(*target);
    widget->leftAnchor = {to, row.lr, int(row.la)};
    widget->rightAnchor = {to, row.rr, int(row.ra)};
    widget->bottomAnchor = {to, row.br, int(row.ba)};
    widget->topAnchor = {to, row.tr, int(row.ta)};
    widget->UpdateAnchors();
  }
}

// Returns the cached object while its Ref still resolves, otherwise asks the scene again. A failed
// search is not cached, so an object that appears later is found by the next call.
plat::GameObject* BattleScreen_View::sceneObject(plat::Ref<plat::GameObject>& cache, const char* name) {
  if (plat::GameObject* kept = cache.get()) return kept;
  SceneReference* scene = SceneReference::Instance();
  plat::GameObject* found = scene ? scene->FindReference(name) : nullptr;
  if (found) cache = plat::Ref<plat::GameObject>(*found);
  return found;
}

// Empties only the icon list; the next ShowStartPanel fills it again. The model is null until
// Awake has run.
void BattleScreen_View::Clear() {
  if (model) model->BuffIconList.clear();
}

void BattleScreen_View::show(const UIArgs& args) {
  using E = EGameEvent;
  // Dropping old subscriptions first keeps two shows without a hide between them from handling
  // each message twice.
  listeners_.clear();
  const auto on = [this](E event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_BattleStart, Listener<>(this, "StartBattle", [this] { StartBattle(); }));
  on(E::E_ExitBattle, Listener<>(this, "back", [this] { back(); }));
  on(E::E_OpenDriveShipUI, Listener<>(this, "ShowDrivePanel", [this] { ShowDrivePanel(); }));
  on(E::E_OpenBattlePanel, Listener<>(this, "ShowBattlePanel", [this] { ShowBattlePanel(); }));
  on(E::E_UndriveShip, Listener<>(this, "UndriveShip", [this] { UndriveShip(); }));
  on(E::E_Onclick_Share, Listener<>(this, "Onclick_Share", [this] { model->HideUIProperty.set(true); }));
  on(E::E_ScreenShoot_Suc,
     Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot&) { model->HideUIProperty.set(false); }));
  // The flag is raised by a share and lowered by a successful screenshot. Clearing it here keeps a
  // share that never reported success from leaving it set.
  model->HideUIProperty.set(false);

  if (SceneReference* scene = SceneReference::Instance()) scene->SetReferenceActive("HomeScene", false);
  callHook(battleScreenHooks().orbitActive, true);
  shellDui(DUIManager::UiTag::Battle);
  callHook(battleScreenHooks().showStatusBar, false);
  BattleManager::InitBattleScene();
  // The orbit lock is lifted while the camera is aimed and set again near the end of show.
  callHook(battleScreenHooks().lockOrbit, false);
  shellSetActive(sceneObject(mainCamera_, "Main Camera"), true);
  shellSetActive(sceneObject(avaCamera_, "avaCamera "), false);

  // The first argument picks the opening: none or false gives the start panel, true gives the
  // colonize look-over, and a value of another type gives the start panel in share mode. The
  // pointer form of any_cast returns null on a type mismatch instead of throwing.
  const std::any* first = args.empty() ? nullptr : &args[0];
  const bool* flag = first ? std::any_cast<bool>(first) : nullptr;
  // Must come before aimCamera, which reads battleMode: with NONE set, the EVP angles are not
  // applied.
  if (flag && *flag) BattleManager::battleMode = BattleType::NONE;
  aimCamera();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetReferenceActive("SlgMap", false);

  if (!first || (flag && !*flag)) {
    ShowStartPanel();
  } else if (flag) {
    ShowColonizeShipView();
  } else {
    // Set before ShowStartPanel so that the panel already has the flag when it opens. This branch
    // also replaces the target aimCamera chose, if both the camera and the scene exist.
    if (BattleStartPanel* start = m_startPanel.get()) start->isShare = true;
    BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
    if (BattleOrbitCamera* orbit = BattleOrbitCamera::main(); orbit && scene) orbit->Target(scene->slg_ava_view.get());
    ShowStartPanel();
  }
  if (BattleScreenButtonEffect* menu = menuEffect.get()) menu->switchState(BattleScreenButtonEffect::UIState::MENU);
  callHook(battleScreenHooks().lockOrbit, true);
  UIInterface::show(args);
}

// Picks one target by priority: a colonize state wins over an attacking fleet, which wins over the
// scene object itself. Without a camera or a scene the view stays as it is.
void BattleScreen_View::aimCamera() {
  BattleOrbitCamera* orbit = BattleOrbitCamera::main();
  BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get();
  if (!orbit || !scene) return;
  if (BattleManager::colonizeState != ColonizeAttackState::None) {
    orbit->Target(scene->colon_atk.get());
  } else if (BattleManager::InAtkFleet()) {
    orbit->Target(scene->slg_ava_view.get());
  } else {
    orbit->Target(&scene->gameObject());
    // Reached only with no colonize state and no attacking fleet, so an EVP mode alongside either
    // of those keeps the current distance and angles.
    if (BattleManager::battleMode == BattleType::EVP) {
      constexpr float kEvpPitch = 60.0f, kEvpYaw = 180.0f;
      // The hook is optional; without it the distance is left alone while pitch and yaw are still
      // set.
      if (battleScreenHooks().orbitMinDistance) orbit->IdealDistance(battleScreenHooks().orbitMinDistance());
      orbit->IdealPitch(kEvpPitch);
      orbit->IdealYaw(kEvpYaw);
    }
  }
}

void BattleScreen_View::hide() {
  if (BattleStartPanel* start = m_startPanel.get()) start->HideMySelf();
  BattlePanelBase* battle = m_battlePanel.get();
  // ShowDrivePanel hides the battle display while the piloting panel is up, so both need the shown
  // mark before the HideMySelf calls below.
  if (battle && battle->driveShippanel) {
    shellMarkShown(battle);
    shellMarkShown(m_driveShipPanel.get());
  }
  if (battle) battle->HideMySelf();
  if (UISubInterface* drive = m_driveShipPanel.get()) drive->HideMySelf();
  // The look-over goes too, so that the next one refreshes.
  if (ColonizeShipView* lookover = m_colonizeShipView.get()) lookover->HideMySelf();
  // From here a late broadcast such as E_BattleStart no longer reaches this view; show subscribes
  // again.
  listeners_.clear();
  if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) scene->ShowAllFightInfo(false);
  shellSetActive(sceneObject(avaCamera_, "avaCamera "), false);
  shellSetActive(sceneObject(mainCamera_, "Main Camera"), true);
  callHook(battleScreenHooks().lockOrbit, false);
  callHook(battleScreenHooks().resetOrbitView);
  // Stops the time-over watch along with the countdown flag, so the routine does not go on to quit
  // a fight after the screen has closed.
  Stop_refreshBattleClock();
  shellDui(DUIManager::UiTag::None);
  if (BattleScreenButtonEffect* menu = menuEffect.get()) menu->switchState(BattleScreenButtonEffect::UIState::MENU_OUT);
  UIInterface::hide();
}

// A pending ship change is passed on first, whichever way the screen is left, and its flag is
// cleared so that a second back does not repeat it.
void BattleScreen_View::back() {
  if (BattleManager::isChangeShip) {
    callHook(battleScreenHooks().replacePlanetShip, BattleManager::currentShip);
    BattleManager::isChangeShip = false;
  }
  if (!BattleManager::InBattle()) {
    BattleManager::ExitBattleUI();
    return;
  }
  // Lives are sent before the quit, as at time-over; the two paths differ in the argument to
  // quitBattle, false here and true there.
  SendBattleLives();
  BattleManager::quitBattle(false);
}

// The icons are rebuilt before the panel opens, so it does not come up with buffs from an earlier
// visit.
void BattleScreen_View::ShowStartPanel() {
  if (model) model->RefreshIconBuffs();
  if (BattleStartPanel* start = m_startPanel.get()) start->ShowMySelf({});
  if (UISubInterface* drive = m_driveShipPanel.get()) drive->HideMySelf();
  if (BattlePanelBase* battle = m_battlePanel.get()) battle->HideMySelf();
}

void BattleScreen_View::ShowBattlePanel() {
  if (BattleStartPanel* start = m_startPanel.get()) start->HideMySelf();
  if (UISubInterface* drive = m_driveShipPanel.get()) drive->HideMySelf();
  if (BattlePanelBase* battle = m_battlePanel.get()) battle->ShowMySelf({});
}

// The start panel closes even when piloting cannot open; the battle display is hidden only once
// the piloting model reports itself shown.
void BattleScreen_View::ShowDrivePanel() {
  if (BattleStartPanel* start = m_startPanel.get()) start->HideMySelf();
  UISubInterface* drive = m_driveShipPanel.get();
  if (drive) drive->ShowMySelf({});
  // A piloting panel that could not open has handed the display back already: keep it up.
  if (!drive || !drive->context || !drive->context->UIState()) return;
  if (BattlePanelBase* battle = m_battlePanel.get()) battle->HideMySelf();
}

// Ends piloting without calling ShowMySelf on the battle display. Clearing driveShippanel makes a
// later hide skip the extra marking of both panels.
void BattleScreen_View::UndriveShip() {
  if (BattlePanelBase* battle = m_battlePanel.get()) {
    shellMarkShown(battle);
    battle->driveShippanel = false;
  }
  if (UISubInterface* drive = m_driveShipPanel.get()) drive->HideMySelf();
}

// Hides no other panel, unlike the start, battle and drive switches.
void BattleScreen_View::ShowColonizeShipView() {
  if (ColonizeShipView* lookover = m_colonizeShipView.get()) lookover->ShowMySelf({});
}

// The time is reset before the display opens, and E_Guard_InitBuff goes out last, when the display
// has been told to show.
void BattleScreen_View::StartBattle() {
  Start_refreshBattleClock();
  ShowBattlePanel();
  Messenger::Broadcast(EGameEvent::E_Guard_InitBuff);
}

// The reset must precede the routine: a remaining time of 0 left from the last fight would pass
// its first check and quit the new one. Stopping the old routine first leaves a single watcher
// after a repeated start.
void BattleScreen_View::Start_refreshBattleClock() {
  BattleManager::ResetBattleTime();
  BattleManager::startRemainTime = true;
  StopRoutine(kShellClockRoutine);
  StartRoutine(kShellClockRoutine, shellBattleClock());
}

void BattleScreen_View::Stop_refreshBattleClock() {
  BattleManager::startRemainTime = false;
  StopRoutine(kShellClockRoutine);
}

// Covers a view destroyed without a hide; the listeners capture this and must not outlive it.
void BattleScreen_View::OnDestroy() { listeners_.clear(); }

// The Has checks let this run again without registering these two templates twice. The panels' own
// Register calls are made on each run.
void BattleScreen_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleScreen_View")) {
    plat::ui::TemplateRegistry::Register<BattleScreen_View>("BattleScreen_View");
  }
  if (!plat::ui::TemplateRegistry::Has("BattleScreenButtonEffect")) {
    plat::ui::TemplateRegistry::Register<BattleScreenButtonEffect>("BattleScreenButtonEffect");
  }
  BattleStartPanel::Register();
  BattlePanel::Register();
  ColonizeShipView::Register();
}
