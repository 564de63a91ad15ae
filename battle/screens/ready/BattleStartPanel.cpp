/*
 * Prepares a battle on the ready screen: it shows the opponent, ammunition slots, formation types
 * and countdown, then starts the fight or leaves it. ShowMySelf on the view picks one of three
 * openings (shared layout, ammunition only, full) and drives the model, which reads the battle
 * from static BattleManager state and writes it into bound properties. Server replies come back as
 * Messenger events that refresh single parts. The order in ShowMySelf matters, since later steps
 * read flags set by earlier ones. The countdown timer is shared through BattleCountdown, while the
 * view runs only the routine that draws its text.
 */
#include "battle/screens/ready/BattleStartPanel.h"

#include <cmath>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/ready/AmmoSelectPanel.h"
#include "battle/screens/ready/OpponentInfo.h"
#include "battle/session/BattleCamera.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSideManagers.h"
#include "battle/session/BattleTimers.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/raid/CorpsBossManager.h"
#include "core/EGameEvent.h"
#include "core/boot/ProcessServices.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Techs.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include "platform/sys/Prefs.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/host/JShareManager.h"
#include "player/map/Slg.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

namespace {

// The routine is started and stopped by this name, so both sides must use the same constant.
constexpr const char* kReadyCountdownRoutine = "RefreshLastedTime";
// Matches the three positions, Pos1 to Pos3, that Awake looks up.
constexpr std::size_t kReadyAmmoSlots = 3;

const BattleScreenHooks& readyHooks() { return battleScreenHooks(); }

bool readyHasShip() {
  BattleSideManagers* managers = battleSideManagers().For("HasShipInFleet");
  // Without side managers the answer is false, the same as for an empty fleet.
  return managers && managers->HasShipInFleet();
}

UiTag readyPreviousPanel() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->prevTag : UiTag::None;
}

void readyEnter(UiTag tag, const UIArgs& args = {}) {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(tag, args);
}

void readyWarn(const std::string& key) { Corvane::UI::UITopManager::popWarning(key); }

bool readyHoldsMission(std::int16_t sid) {
  const Player* player = Player::player.get();
  return player && player->Missions() && player->Missions()->contains(sid);
}

bool readyHasActiveBuff(std::int16_t sid) {
  Player* player = Player::player.get();
  if (!player) return false;
  // The sid is compared inside each event, as the map key is not the value asked for; entries
  // without an event are passed over.
  for (const auto& [key, event] : player->BuffActiveEvents()) {
    if (event && event->buffSid == sid) return true;
  }
  return false;
}

std::int32_t readyCountdownSeconds() {
  // Map battles take their preparation time from BattleManager, all others the default of the
  // model.
  return BattleManager::InSlg() ? BattleManager::slgBattlePrepareTime : BattleStartPanel_Model::kDefaultCountdown;
}

BattleSceneBehaviour* readyScene() { return BattleSceneBehaviour::current.get(); }

void readySetActive(const plat::Ref<plat::GameObject>& object, bool active) {
  if (plat::GameObject* o = object.get()) o->SetActive(active);
}

// The campaign star being fought: the player's own record (normal stars, then the
// elite ones), else a copy of its table row; none without either.
std::shared_ptr<FieldStar> readyCurrentStar() {
  const auto& current = battleSessionHooks().currentStarSid;
  // Without the hook the star id is 0, and the lookups below run with that id.
  const std::int16_t sid = current ? current() : std::int16_t{0};
  if (const Player* player = Player::player.get()) {
    for (const Player::StarMap* stars : {&player->fieldStars, &player->fieldStars2}) {
      const auto found = stars->find(sid);
      // A key with a null star counts as not found, so the search goes on to the elite stars and
      // then to the table.
      if (found != stars->end() && found->second) return found->second;
    }
  }
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? tables->fieldStarSample.getInstance(sid) : nullptr;
}

// Draws the remaining time once a second until the timer runs out. The panel is looked up again
// after each wait, because it may have gone meanwhile, and the routine ends if it has. The routine
// does not start the battle; that is done by STARTBATTLE_COUNTDOWN when its event arrives.
plat::Routine readyCountdownText(plat::Ref<BattleStartPanel> panel) {
  const std::shared_ptr<TimeEvent> timer = BattleCountdown::Get();
  while (timer->RemainTime() > 0.0f) {
    BattleStartPanel* view = panel.get();
    if (!view || !view->m_model) co_return;
    // The fraction is cut off, so 9.7 seconds left are shown as 9.
    const auto seconds = static_cast<std::int32_t>(timer->RemainTime());
    view->m_model->LastedTimeProperty.set(
        plat::text::Format(plat::ui::Localization::Get("Automatically_Start_Fighting"), Player::getRemainTime(seconds)));
    co_await plat::WaitForSeconds{1.0f};
  }
}

}  // namespace

FormationTypeItem::FormationTypeItem(std::int32_t t) : type(t) {
  TypeProperty.set(t);
  registerProperty("Type", TypeProperty);
  registerProperty("BeSelected", BeSelectedProperty);
}

// The strings are the names under which properties, collections and commands are reached from the
// template, so renaming one here means changing the template too.
BattleStartPanel_Model::BattleStartPanel_Model(plat::Ref<BattleStartPanel> view) : m_view(std::move(view)) {
  registerProperty("ShowShareReady", ShowShareReadyProperty);
  registerProperty("corpsName", corpsNameProperty);
  registerProperty("playerName", playerNameProperty);
  registerProperty("rank", rankProperty);
  registerProperty("ShowFormation", ShowFormationProperty);
  registerCollection("ColFormationList", ColFormationList);
  // The slots are the fleet's items: one is made as the share view makes them.
  ColFormationList.setBlankItems([] {
    plat::bind::ObservableList<plat::bind::Context> slots;
    callHook(readyHooks().refreshSharedLayoutSlots, slots);
    // A null item is returned when no shared slots were filled in.
    return slots.empty() ? nullptr : slots.at(0);
  });
  registerProperty("Be3v3", Be3v3Property);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("ShowRecomments", ShowRecommentsProperty);
  registerProperty("ShowMayPilot", ShowMayPilotProperty);
  registerCollection("RecommendList", RecommendList);
  registerProperty("EVPName", EVPNameProperty);
  registerCollection("FormationList", FormationList);
  registerProperty("FormationTip", FormationTipProperty);
  registerProperty("IsAtk", IsAtkProperty);
  registerProperty("ShowAmmos", ShowAmmosProperty);
  registerProperty("IsAtkFleetDrill", IsAtkFleetDrillProperty);
  registerProperty("IsDrill", IsDrillProperty);
  registerProperty("InStudy", InStudyProperty);
  registerProperty("IfSlg", IfSlgProperty);
  registerProperty("IsPve", IsPveProperty);
  registerProperty("FleetsAlert", FleetsAlertProperty);
  registerCollection("ammos", ammos);
  registerProperty("ShowLastedTime", ShowLastedTimeProperty);
  registerProperty("LastedTime", LastedTimeProperty);
  registerProperty("DefendName", DefendNameProperty);
  registerProperty("Corps", CorpsProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("ResMetal", ResMetalProperty);
  registerProperty("ResCrystal", ResCrystalProperty);
  registerProperty("WinUpgradePoint", WinUpgradePointProperty);
  registerProperty("WinHonor", WinHonorProperty);
  registerProperty("LoseHonor", LoseHonorProperty);
  registerProperty("ColonizeType", ColonizeTypeProperty);
  registerProperty("ColonizeLevel", ColonizeLevelProperty);
  registerProperty("BattleMode", BattleModeProperty);
  registerProperty("ShowNext", ShowNextProperty);
  registerProperty("PVPCost", PVPCostProperty);
  registerProperty("ShowColonozeShip", ShowColonozeShipProperty);
  registerProperty("HasSelFirst", HasSelFirstProperty);
  registerProperty("NeedEnergy", NeedEnergyProperty);
  registerCommand("StartBattle", [this] { StartBattle(); });
  registerCommand("endBattle", [this] { endBattle(); });
  registerCommand("EditFleet", [this] { EditFleet(); });
  registerCommand("EditFleet1", [this] { EditFleet1(); });
  registerCommand("EditFleet2", [this] { EditFleet2(); });
  registerCommand("NextClick", [this] { NextClick(); });
  registerCommand("pvpBattle", [this] { pvpBattle(); });
  registerCommand("StartRecordEVPInfo", [this] { StartRecordEVPInfo(); });
  registerCommand("SwitchShowDefendInfo", [this] { SwitchShowDefendInfo(); });
  registerCommand("OnClickShareColoInfo", [this] { SwitchShowDefendInfo(); });
  registerCommand("ShareColo", [this] { ShowFormationProperty.set(!ShowFormationProperty.get()); });
  // The list is filled before its selection handler is attached, so filling it cannot run
  // OnFormationListChange.
  InitFormationList();
  formationSelection_ = FormationList.onSelectionChanged([this] { OnFormationListChange(); });
  ammoSelection_ = ammos.onSelectionChanged([this] { OnSelectAmmos(); });
}

void BattleStartPanel_Model::InitFormationList() {
  // Index and type are the same number, 0 to 2. ChangeFormation_Rsp and ShowMySelf rely on this
  // when they use a formation type as a list index.
  for (std::int32_t type = 0; type < 3; ++type) FormationList.add(std::make_shared<FormationTypeItem>(type));
}

// Keeps at most one item marked: the former one is unmarked before the new one is marked. A null
// item only clears the mark, and the same item again changes nothing.
void BattleStartPanel_Model::LastSelectedFormation(const std::shared_ptr<FormationTypeItem>& item) {
  if (item == m_lastSelectedFormation) return;
  if (m_lastSelectedFormation) m_lastSelectedFormation->BeSelectedProperty.set(false);
  m_lastSelectedFormation = item;
  if (item) item->BeSelectedProperty.set(true);
}

// ---- listeners -------------------------------------------------------------------------

void BattleStartPanel_Model::AddListenerAmmos() {
  // Adds to the list without clearing it, since AddListener calls this in the middle of its own
  // registrations. A caller that uses it directly twice without RemoveListener would refresh the
  // slots twice for each event.
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_AMMO_SELECT_RSP, Listener<>(this, "RefreshAmmos", [this] { RefreshAmmos(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_TECH_UPGRADE_RSP,
      Listener<std::shared_ptr<AmmoTech>>(this, "AMMO_TECH_UPGRADE_RSP", [this](const std::shared_ptr<AmmoTech>&) { RefreshAmmos(); })));
}

void BattleStartPanel_Model::AddListener() {
  using E = EGameEvent;
  // Starts from an empty list, so that opening the panel again replaces the subscriptions and does
  // not double them.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      E::E_GET_RANDOM_PLAYER_RECV_COMMAND, Listener<>(this, "OnReceiveCommand", [this] { OnReceiveCommand(); })));
  AddListenerAmmos();
  listeners_.emplace_back(Messenger::AddListener(
      E::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "STARTBATTLE_COUNTDOWN", [this] { STARTBATTLE_COUNTDOWN(); })));
  listeners_.emplace_back(Messenger::AddListener(
      E::E_ChangeFormation_Rsp,
      Listener<bool, std::int32_t, std::int32_t>(this, "ChangeFormation_Rsp",
                                                 [this](const bool& ok, const std::int32_t& uid, const std::int32_t& type) {
                                                   ChangeFormation_Rsp(ok, uid, type);
                                                 })));
  listeners_.emplace_back(Messenger::AddListener(
      E::E_ScreenShoot_Suc, Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot&) {
        // Brings the panel object back once the screenshot has been taken.
        if (BattleStartPanel* view = m_view.get()) view->gameObject().SetActive(true);
      })));
  listeners_.emplace_back(Messenger::AddListener(
      E::E_SaveColFormationRsp, Listener<>(this, "RefreshShareMsg", [this] { RefreshShareMsg(); })));
}

void BattleStartPanel_Model::RemoveListener() { listeners_.clear(); }

// ---- layout and opponent ---------------------------------------------------------------

void BattleStartPanel_Model::SetLayoutFlags() {
  // Works out three flags from the colonize state and the battle mode. With state None, a PVP
  // battle that is no fleet attack gives atk false, ammunition shown, drill false. Ammunition is
  // never shown in a colonize state.
  const BattleType mode = BattleManager::battleMode;
  // All three start as false, so a state without a case below hides all of these parts.
  bool atk = false, ammosShown = false, atkDrill = false;
  switch (BattleManager::colonizeState) {
    case ColonizeAttackState::None:
      atk = BattleManager::InAtkFleet();
      ammosShown = !atk && mode != BattleType::EVP;
      atkDrill = mode == BattleType::AtkFleet_Drill;
      break;
    case ColonizeAttackState::ColonizeDefend:
      atk = true;
      atkDrill = mode == BattleType::AtkFleet_Drill;
      break;
    case ColonizeAttackState::ColonizeAttack:
    case ColonizeAttackState::DoubleColonizeAttack:
      // Attacking a colonize ship counts as a fleet attack only for a drill away from the map, and
      // then both flags are set together.
      atk = atkDrill = !BattleManager::isSlg && BattleManager::InDrill();
      break;
  }
  IsAtkProperty.set(atk);
  ShowAmmosProperty.set(ammosShown);
  IsAtkFleetDrillProperty.set(atkDrill);
}

void BattleStartPanel_Model::InitScene() {
  // Set first and on every path, because JudgeBeginCountdown, endBattle and ShowMySelf read this
  // property later instead of asking BattleManager again.
  IsPveProperty.set(BattleManager::InPve());
  if (BattleManager::InAtkFleet()) return RefreshBattleInfo(0, 0);
  auto station = OpponentInfo::GuardOf(BattleManager::defender());
  // When the defender has no guard, the attacker's guard is shown instead; with neither, type and
  // level are 0.
  if (!station) station = OpponentInfo::GuardOf(BattleManager::attacker());
  RefreshBattleInfo(station ? station->type : 0, station ? station->level : 0);
}

void BattleStartPanel_Model::RefreshBattleInfo(std::int32_t colonizeType, std::int32_t colonizeLevel) {
  // The attacker stands in as the side to describe when no defender is set.
  const auto& side = BattleManager::defender() ? BattleManager::defender() : BattleManager::attacker();
  const OpponentInfo info = OpponentInfo::Of(side);
  // In any colonize state and against a computer opponent the type is forced to 0, whatever the
  // caller passed.
  const bool noShip = BattleManager::colonizeState != ColonizeAttackState::None || BattleManager::battleMode == BattleType::EVP;
  ColonizeTypeProperty.set(noShip ? 0 : colonizeType);
  // Reads the type just stored and not the parameter, so the level caption is blank whenever the
  // ship is hidden.
  ColonizeLevelProperty.set(ColonizeTypeProperty.get() != 0 ? LevelCaption(colonizeLevel) : std::string());
  HeadIconProperty.set(Player::GetMyHead());
  DefendNameProperty.set(info.roleName);
  IconProperty.set(info.rankIcon);
  RankIconProperty.set(info.rankIcon);
  CorpsProperty.set(info.corps);
  ResMetalProperty.set(info.resMetal);
  ResCrystalProperty.set(info.resCrystal);
  WinUpgradePointProperty.set(info.winUpgradePoint);
  // Honor to be won carries a plus sign, so 12 becomes "+12"; the honor to be lost is written as
  // the bare number.
  WinHonorProperty.set(plat::text::Format("+{0}", info.winHonor));
  LoseHonorProperty.set(std::to_string(info.loseHonor));
  BattleModeProperty.set(static_cast<std::int32_t>(BattleManager::battleMode));
}

void BattleStartPanel_Model::Refresh() {
  if (BattleManager::InAtkFleet()) return;
  callHook(readyHooks().allowPinch, true);
  // The orbit is unlocked for the change of target and locked again afterwards. Leaving out the
  // second call would leave it unlocked on the ready screen.
  callHook(readyHooks().lockOrbit, false);
  BattleSceneBehaviour* battle = readyScene();
  // The session hook takes precedence; the scene sets up the defender itself only when no hook is
  // installed.
  if (battleSessionHooks().initDefender) {
    battleSessionHooks().initDefender();
  } else if (battle) {
    battle->initDefender();
  }
  if (BattleOrbitCamera* orbit = BattleOrbitCamera::main(); orbit && battle) {
    // In a colonize state the camera turns around the attacking object colon_atk, otherwise around
    // the scene object itself. Both come from the scene, so without one the target is left alone.
    orbit->Target(BattleManager::colonizeState != ColonizeAttackState::None ? battle->colon_atk.get()
                                                                            : &battle->gameObject());
  }
  callHook(readyHooks().lockOrbit, true);
  // Unlike InitScene, this looks only at the defender's guard, which the setup above may just have
  // changed.
  const auto station = OpponentInfo::GuardOf(BattleManager::defender());
  RefreshBattleInfo(station ? station->type : 0, station ? station->level : 0);
}

void BattleStartPanel_Model::RefreshRecommentList() {
  // Emptied first, so battles outside PVE end with no recommendations and a hidden block.
  RecommendList.clear();
  if (!BattleManager::InPve()) {
    ShowMayPilotProperty.set(false);
  } else if (const std::shared_ptr<FieldStar> star = readyCurrentStar()) {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    for (const std::int16_t id : star->RecommandList()) {
      const auto row = tables ? tables->propsSample.get(id) : nullptr;
      // The cast gives null for a missing row and for a prop that is not gear; both are left out
      // of the list.
      if (auto gear = std::dynamic_pointer_cast<const Gear>(row)) RecommendList.add(std::make_shared<StarMap_Recomand>(gear));
    }
    ShowMayPilotProperty.set(star->CanPlayPlain());
  }
  ShowRecommentsProperty.set(!RecommendList.empty());
  // Hands the same answer to the battle scene through a static flag, even when the view is gone
  // and the function returns just below.
  BattleSceneBehaviour::IsDriveShipUseable = ShowMayPilotProperty.get();
  BattleStartPanel* view = m_view.get();
  if (!view) return;
  readySetActive(view->recomment, ShowRecommentsProperty.get());
  readySetActive(view->mayPilot, ShowMayPilotProperty.get());
  // Laid out after both blocks have been switched, so the grid works from their final visibility.
  if (plat::ui::Grid* grid = view->pveGrid.get()) grid->Reposition();
}

void BattleStartPanel_Model::RefreshShareMsg() {
  const auto sharer = callHook(readyHooks().sharedLayoutSharer, std::optional<BattleScreenHooks::Sharer>());
  if (!sharer) plat::log::warning("share view without a shared layout: no sharer shown");
  // Without a sharer the three texts are blanked, so that nothing from an earlier shared layout
  // remains.
  corpsNameProperty.set(sharer ? sharer->corpsName : std::string());
  playerNameProperty.set(sharer ? sharer->playerName : std::string());
  rankProperty.set(sharer ? ResourceDefine::GetRankIconWithSid(sharer->rank) : std::string());
  callHook(readyHooks().refreshSharedLayoutSlots, ColFormationList);
}

void BattleStartPanel_Model::CheckFleetsAlert() {
  // Cleared first, because several paths below return or end without setting it.
  FleetsAlertProperty.set(false);
  if (BattleManager::battleMode == BattleType::EVP) return;
  if (BattleManager::InSlg()) {
    if (const auto& side = BattleManager::attacker()) {
      FleetsAlertProperty.set(callHook(readyHooks().formationNotFull, false, side.get()));
    }
    return;
  }
  // In PVP the attacker is dropped, so the next test always passes and the formation is checked
  // with a null fleet. Anything that runs after this in PVP finds no attacker, which is why
  // ShowMySelf calls InitScene before it.
  if (BattleManager::battleMode == BattleType::PVP) BattleManager::attacker(nullptr);
  if (!BattleManager::attacker()) {
    FleetsAlertProperty.set(callHook(readyHooks().formationNotFull, false, static_cast<const AtkFleet*>(nullptr)));
  }
}

// ---- ammunition ------------------------------------------------------------------------

void BattleStartPanel_Model::RefreshAmmos() {
  BattleStartPanel* view = m_view.get();
  // The slots are made once and reused on later refreshes. Each starts empty and locked, and takes
  // its position from the matching object of the view if there is one.
  if (ammos.empty()) {
    for (std::size_t i = 0; i < kReadyAmmoSlots; ++i) {
      auto slot = std::make_shared<AmmoSelectButton>();
      if (view && i < view->ammoPoses.size()) {
        if (plat::GameObject* pos = view->ammoPoses[i].get()) {
          slot->m_pos = pos->transform().localPosition();
        }
      }
      slot->Refresh(nullptr);
      slot->Lock();
      ammos.add(slot);
    }
  }
  // The first slots are open and the rest locked: with a value of 2, slots 0 and 1 are unlocked
  // and slot 2 is locked.
  const std::int32_t open = AmmoManager::battleUseTypeNum();
  for (std::size_t i = 0; i < ammos.size(); ++i) {
    if (static_cast<std::int32_t>(i) < open) {
      // Unlocking marks a slot as available even if it was filled, so this loop must run before
      // the rows are put in below.
      ammos.at(i)->Unlock();
    } else {
      ammos.at(i)->Lock();
    }
  }
  AmmoManager::AmmoMap* loadout = &AmmoManager::RealAmmos();
  // Solo war and camp battle keep a loadout of their own on the map; all other battles use the one
  // of AmmoManager.
  if (Slg& map = Slg::instance(); map.InSoloWar() || map.InCampBattle()) loadout = &map.Ammos;
  for (const auto& [type, row] : *loadout) {
    // PosIndex 0 means that the type is in no slot.
    if (!row || row->PosIndex == 0) continue;
    // The range is tested before the index is formed, so a bad number from the data is logged and
    // skipped instead of reaching past the list.
    if (row->PosIndex < 1 || row->PosIndex > static_cast<std::int32_t>(ammos.size())) {
      plat::log::warning(fmt::format("ready panel: ammunition {} in slot {} out of the three", int(type), row->PosIndex));
      continue;
    }
    // Slots count from 1 in the row and from 0 in the list, so PosIndex 3 fills ammos.at(2).
    ammos.at(static_cast<std::size_t>(row->PosIndex - 1))->Refresh(row);
  }
}

void BattleStartPanel_Model::OnSelectAmmos() {
  const int index = ammos.selectedIndex();
  // A negative index means that nothing is selected, as after the selection has been cleared.
  if (index < 0) return;
  if (ammos.at(static_cast<std::size_t>(index))->IsLockProperty.get()) return;
  BattleStartPanel* view = m_view.get();
  if (AmmoSelectPanel* choice = view ? view->m_ammoSelectedPanel.get() : nullptr) {
    // Passes the index from 0; the choice panel adds 1 to get the slot number.
    choice->ShowMySelf({std::int32_t{index}});
  }
}

// ---- another opponent ------------------------------------------------------------------

void BattleStartPanel_Model::refreshPVPCost() {
  const bool pvp = BattleManager::battleMode == BattleType::PVP;
  ShowNextProperty.set(pvp);
  // Outside PVP the price keeps its earlier value, while ShowNext is false.
  if (pvp) PVPCostProperty.set(callHook(readyHooks().pvpCost, std::int32_t{0}));
}

void BattleStartPanel_Model::NextClick() {
  // The new opponent is asked for only if the metal covers the price shown. The answer arrives
  // later as an event and runs OnReceiveCommand.
  if (Player::CheckPlayerRes(PlayerResType::Metal, PVPCostProperty.get())) pvpBattle();
}

void BattleStartPanel_Model::pvpBattle() { BattleManager::pvpRequest(); }

void BattleStartPanel_Model::OnReceiveCommand() {
  Refresh();
  // A new opponent gets the full time again, but only where a countdown is shown at all.
  if (ShowLastedTimeProperty.get()) StartBattleCountdown(readyCountdownSeconds());
}

// ---- countdown -------------------------------------------------------------------------

void BattleStartPanel_Model::JudgeBeginCountdown() {
  IfSlgProperty.set(BattleManager::InSlg());
  // Relies on InitScene having set IsPve. PVE battles and drills have no time limit.
  if (IsPveProperty.get() || BattleManager::InDrill()) {
    ShowLastedTimeProperty.set(false);
    return;
  }
  ShowLastedTimeProperty.set(true);
  const std::shared_ptr<TimeEvent> timer = BattleCountdown::Get();
  const UiTag before = readyPreviousPanel();
  // Coming back from the formation or defence editor goes on with the time that is left, so
  // editing does not win extra time. With 42.8 seconds left it resumes at 42; from any other
  // panel, or with the timer run out, it starts in full.
  const bool resumed = (before == UiTag::Formation || before == UiTag::DefendEdit) && timer->RemainTime() > 0.0f;
  StartBattleCountdown(resumed ? static_cast<std::int32_t>(timer->RemainTime()) : readyCountdownSeconds());
}

void BattleStartPanel_Model::StartBattleCountdown(std::int32_t seconds) {
  // While the player holds this mission the timer is neither set nor restarted.
  if (readyHoldsMission(kNoCountdownMission)) return;
  const std::shared_ptr<TimeEvent> timer = BattleCountdown::Get();
  // The one shared timer is taken out of the manager before it gets new times, so it is not left
  // running with the old ones.
  TimeEventManager::Instance().removeTimeEvent(timer);
  timer->InitEvent(seconds, seconds);
  if (BattleStartPanel* view = m_view.get()) view->RestartCountdownText();
}

void BattleStartPanel_Model::StopBattleCountdown() {
  // Ends the text routine only. The shared timer is left as it is; endBattle is the place that
  // removes it.
  if (BattleStartPanel* view = m_view.get()) view->StopCountdownText();
}

// Runs when the countdown event arrives. The battle starts if there is something to fight with: a
// ship in the fleet, a map or fleet battle, a computer opponent, or a marked colonize attack.
// Otherwise the panel is left and the player is told why.
void BattleStartPanel_Model::STARTBATTLE_COUNTDOWN() {
  const bool anyFleet = readyHasShip() || BattleManager::InSlg() || BattleManager::InAtkFleet() ||
                        BattleManager::battleMode == BattleType::EVP;
  if (anyFleet || BattleManager::isColonizeAttack) {
    // Used up by this start, so that the next battle is not let through by an old mark.
    BattleManager::isColonizeAttack = false;
    BattleManager::StartBattle();
    return;
  }
  endBattle();
  readyWarn("Can_Not_Battle");
}

// ---- formation type --------------------------------------------------------------------

void BattleStartPanel_Model::OnFormationListChange() {
  const auto selected = FormationList.selectedItem();
  // Clearing the selection also runs this handler, and then there is nothing to do.
  if (!selected) return;
  LastSelectedFormation(selected);
  BattleStartPanel* view = m_view.get();
  if (view && view->FirstIn) {
    // Only the first selection after an opening places the ships at once. Later ones are placed by
    // ChangeFormation_Rsp when the reply comes.
    view->FirstIn = false;
    if (BattleSceneBehaviour* battle = readyScene()) battle->PlaceFormation(true, static_cast<std::int8_t>(selected->type));
  }
  const auto& attacker = BattleManager::attacker();
  if (!attacker) return;
  const OpponentInfo info = OpponentInfo::Of(attacker);
  // Saved only when the type differs from the attacker's own. This keeps the selection made on
  // opening, or the one made by a reply, from sending a request again.
  if (info.formationType != selected->type) {
    callHook(readyHooks().saveFormationType, info.uid, static_cast<std::int8_t>(selected->type));
  }
}

void BattleStartPanel_Model::ChangeFormation_Rsp(bool, std::int32_t uid, std::int32_t type) {
  const auto& attacker = BattleManager::attacker();
  // A reply for another fleet than the present attacker is ignored.
  if (!attacker || OpponentInfo::Of(attacker).uid != uid) return;
  // The type comes from outside and is used as a list index below, so it is checked against 0 to 2
  // first.
  if (type < 0 || type >= static_cast<std::int32_t>(FormationList.size())) {
    plat::log::warning(fmt::format("ready panel: formation type {} out of range", type));
    return;
  }
  const auto narrow = static_cast<std::int8_t>(type);
  // Written before the selection changes, so that OnFormationListChange finds the type already in
  // force and does not save it once more.
  attacker->formationType = narrow;
  FormationList.setSelectedItem(FormationList.at(static_cast<std::size_t>(type)).get());
  LastSelectedFormation(FormationList.at(static_cast<std::size_t>(type)));
  if (BattleSceneBehaviour* battle = readyScene()) battle->PlaceFormation(true, narrow);
  callHook(readyHooks().setMarchFormationType, uid, narrow);
}

// ---- start and leave -------------------------------------------------------------------

void BattleStartPanel_Model::StartBattle() {
  // A ship in the fleet is required only outside the colonize states.
  if (BattleManager::colonizeState == ColonizeAttackState::None && !readyHasShip()) {
    readyWarn("BattleMode_noFleet");
    return;
  }
  if (BattleManager::InSlg() && readyHasActiveBuff(kMapDebuff)) {
    plat::Ref<BattleStartPanel> view = m_view;
    Corvane::UI::UITopManager::popDialog("fight_with_debuff", {}, [view] {
      // The dialog answers later, so the panel is looked up again through its handle. It goes
      // straight to startfight(), since StartBattle would ask the same question again.
      if (BattleStartPanel* panel = view.get(); panel && panel->m_model) panel->m_model->startfight();
    });
    return;
  }
  startfight();
}

void BattleStartPanel_Model::startfight() {
  StopBattleCountdown();
  // Boss battles are started by their own manager, all others by BattleManager.
  if (BattleManager::battleMode == BattleType::BOSS_BATTLE) {
    CorpsBossManager::StartAttack();
  } else {
    BattleManager::StartBattle();
  }
}

void BattleStartPanel_Model::StartRecordEVPInfo() {
  const auto& prefs = processServices().prefs;
  // A missing setting reads as 0, so recording is off unless the value is exactly 1.
  if (!prefs || prefs->GetInt(kRecordSetting, 0) != 1) {
    plat::log::warning("recording a battle as a computer opponent is a developer setting, and it is off");
    return;
  }
  if (EVPNameProperty.get().empty()) {
    readyWarn("name is empty");
    return;
  }
  // The flag and the name are set before StartBattle, so they are in place when the battle begins.
  BattleRecord::recordComputerAction = true;
  BattleRecord::evpName = EVPNameProperty.get();
  StartBattle();
}

// Leaves the ready screen in one of two ways. A shared layout goes to the main screen and drops
// everything that belonged to the share; a real battle goes back through BattleManager and
// broadcasts its end.
void BattleStartPanel_Model::endBattle() {
  BattleStartPanel* view = m_view.get();
  if (view && view->isShare) {
    // Cleared here so that the next ShowMySelf takes the normal path.
    view->isShare = false;
    readyEnter(UiTag::MainScreen);
    callHook(readyHooks().showStatusBar, true);
    // The shared message and layout are released before the scene that showed them is cleared.
    BattleManager::shareColoMsg = nullptr;
    callHook(readyHooks().dropSharedLayout);
    if (battleSessionHooks().clearBattleScene) {
      battleSessionHooks().clearBattleScene();
    } else {
      BattleSceneBehaviour::ClearScene();
    }
    return;
  }
  BattleManager::isColonizeAttack = false;
  if (!IsPveProperty.get()) {
    // Removed before going back, so the countdown cannot run out for a battle that the player has
    // left.
    TimeEventManager::Instance().removeTimeEvent(BattleCountdown::Get());
    BattleManager::Back();
  }
  // Reset only after Back(), which therefore still finds the colonize state of this battle.
  BattleManager::colonizeState = ColonizeAttackState::None;
  Messenger::Broadcast(EGameEvent::E_ExitBattle);
}

// ---- edit buttons ----------------------------------------------------------------------

void BattleStartPanel_Model::EditFleet() {
  if (BattleManager::battleMode == BattleType::EVP) {
    // Against a computer opponent the home defence is edited instead of a fleet. The uid stays 0
    // when the player has no such station.
    std::int32_t uid = 0;
    if (Player* player = Player::player.get()) {
      if (auto home = player->getColonizeStationByState(Player::CS_DEFEND_HOME)) uid = home->uid;
    }
    if (UIManager* ui = UIManager::Instance()) ui->Jump(UiTag::DefendEdit, {uid});
    return;
  }
  editFleet(0);
}

void BattleStartPanel_Model::EditFleet1() {
  // The side is recorded before editFleet opens an editor. Index 1 is the attacking side here, and
  // index 2 in EditFleet2 the defending one.
  callHook(readyHooks().setDefenceIsAttack, true);
  editFleet(1);
}

void BattleStartPanel_Model::EditFleet2() {
  callHook(readyHooks().setDefenceIsAttack, false);
  editFleet(2);
}

// Chooses the editor by state. Some colonize attacks open the defence editor on the attacking
// ship's own station, the other colonize attacks on a station chosen by index, and the rest open
// the formation editor, with the attacker's uid for map battles.
void BattleStartPanel_Model::editFleet(std::int32_t index) {
  const ColonizeAttackState state = BattleManager::colonizeState;
  const bool colonize = state == ColonizeAttackState::ColonizeAttack || state == ColonizeAttackState::DoubleColonizeAttack;
  if (colonize && (BattleManager::isSlg || BattleManager::battleMode == BattleType::RANK_COLONIZE_ATK_COLONIZE ||
                   BattleManager::battleMode == BattleType::BOSS_BATTLE)) {
    // The cast gives null for another kind of object or none, and then the editor stays closed
    // with a warning.
    const auto* ship = dynamic_cast<const ColonizeFight*>(BattleSceneBehaviour::attackColonizeShip.get());
    if (ship && ship->colonizeStation) {
      readyEnter(UiTag::DefendEdit, {ship->colonizeStation});
    } else {
      plat::log::warning("no attacking colonize ship in the readyScene: the defence editor stays closed");
    }
    return;
  }
  // The editor is entered only after the fleet index is set and the orbit is switched off.
  callHook(readyHooks().setDrillFleetIndex, index);
  callHook(readyHooks().orbitActive, false);
  if (colonize) {
    // In a single colonize attack the second side has a fleet and not a station: index 2 opens the
    // formation editor, while in a double attack it opens the defence editor.
    if (index == 2 && state == ColonizeAttackState::ColonizeAttack) return readyEnter(UiTag::Formation);
    const bool attacking = index == 1;
    const auto station = callHook(readyHooks().defenceStation, std::shared_ptr<ColonizeStation>(), attacking);
    if (!station) {
      plat::log::warning(attacking ? "attackStation is null" : "defendStation is null");
      return;
    }
    // The second argument tells the side: 1 for attacking, which is index 1, and 2 for any other
    // index.
    readyEnter(UiTag::DefendEdit, {station->uid, std::int32_t{attacking ? 1 : 2}});
    return;
  }
  if (!BattleManager::InSlg()) return readyEnter(UiTag::Formation);
  // Marks the fleet as one from the map before the formation editor opens; the ordinary path above
  // goes there without arguments.
  callHook(readyHooks().setMapFleet, true);
  readyEnter(UiTag::Formation, {false, OpponentInfo::Of(BattleManager::attacker()).uid});
}

void BattleStartPanel_Model::SwitchShowDefendInfo() {
  // Flips the present state, so the same command shows the labels and hides them.
  if (BattleSceneBehaviour* battle = readyScene()) battle->ShowAllFightInfo(!BattleSceneBehaviour::isShowHP);
}

// ---- the view --------------------------------------------------------------------------

void BattleStartPanel::Awake() {
  plat::GameObject& root = gameObject();
  if (plat::GameObject* child = root.FindChild("AmmoSelectPanel")) {
    if (auto* choice = child->GetComponent<AmmoSelectPanel>()) m_ammoSelectedPanel = plat::Ref<AmmoSelectPanel>(*choice);
  }
  if (plat::GameObject* ready = root.FindChild("READY")) prepareTween = plat::Ref<plat::GameObject>(*ready);
  if (plat::GameObject* grid = root.FindChild("READY/Top/pveGrid")) {
    if (auto* layout = grid->GetComponent<plat::ui::Grid>()) pveGrid = plat::Ref<plat::ui::Grid>(*layout);
    if (plat::GameObject* block = grid->FindChild("recomment")) recomment = plat::Ref<plat::GameObject>(*block);
    if (plat::GameObject* hint = grid->FindChild("mayPilot")) mayPilot = plat::Ref<plat::GameObject>(*hint);
  }
  for (int i = 1; i <= 3; ++i) {
    plat::GameObject* pos = root.FindChild(plat::text::Format("READY/Ammos/Pos{0}", i));
    // A missing position still adds an empty handle, so that entry i keeps belonging to slot i in
    // RefreshAmmos.
    ammoPoses.push_back(pos ? plat::Ref<plat::GameObject>(*pos) : plat::Ref<plat::GameObject>());
  }
  m_model = std::make_shared<BattleStartPanel_Model>(plat::Ref<BattleStartPanel>(*this));
  initContext(m_model);
}

void BattleStartPanel::OnDestroy() {
  // The handlers hold a bare pointer to the model, so they are dropped as the panel goes.
  if (m_model) m_model->RemoveListener();
}

// Three ways to open. A shared layout fills only the sharer and the slots; arguments ask for the
// ammunition part alone; no arguments give the full ready screen with opponent, alert and
// countdown.
void BattleStartPanel::ShowMySelf(const UIArgs& args) {
  if (!m_model) return;
  // Set before any formation is selected, as the selection below uses it up to place the ships.
  FirstIn = true;
  BattleStartPanel_Model& model = *m_model;
  if (isShare) {
    model.ShowShareReadyProperty.set(true);
    model.RefreshShareMsg();
    // This path returns before CanShow(), so the panel is marked as shown by hand. HideMySelf does
    // nothing without that mark.
    if (context) context->UIState(true);
    model.AddListener();
    return;
  }
  if (!CanShow()) return;
  model.ShowShareReadyProperty.set(false);
  if (ShareManager* share = JShareManager::shareManager()) share->forgetScreenshot();
  model.FormationTipProperty.set(
      plat::ui::Localization::Get(Slg::instance().InCorpsWar() ? "ViewFormation" : "Battle_edit"));
  model.IsDrillProperty.set(BattleManager::InDrill());
  model.InStudyProperty.set(BattleManager::InStudy());
  model.BeSoloProperty.set(Slg::instance().InDrillWar());
  model.Be3v3Property.set(Slg::instance().In3V3());
  model.RefreshRecommentList();
  plat::log::info(fmt::format("战斗模式: {}", BattleTypeName(BattleManager::battleMode)));
  // Must come before the IsAtk test that follows, which reads the flag set here.
  model.SetLayoutFlags();
  if (model.IsAtkProperty.get()) {
    const std::int32_t type = OpponentInfo::Of(BattleManager::attacker()).formationType;
    // Selecting the attacker's type runs OnFormationListChange and so places the ships. A type
    // outside the list is passed over.
    if (type >= 0 && type < static_cast<std::int32_t>(model.FormationList.size())) model.FormationList.SelectItem(type);
  }
  if (plat::GameObject* ready = prepareTween.get()) {
    if (auto* tween = ready->GetComponent<plat::ui::PlayTween>()) tween->Play(true);
  }
  // Each opening starts without the weapon choice a slot opened before: a choice left open
  // would take the next slot tap as no slot at all.
  if (AmmoSelectPanel* choice = m_ammoSelectedPanel.get()) choice->HideMySelf();
  if (!args.empty()) {
    // RemoveListener and the opponent steps are not run on this path, and no countdown is started.
    model.AddListenerAmmos();
    model.RefreshAmmos();
    return;
  }
  model.AddListener();
  model.refreshPVPCost();
  // Needed before the steps below: it sets IsPve for the countdown and still sees the attacker
  // that CheckFleetsAlert drops in PVP.
  model.InitScene();
  Messenger::Broadcast(EGameEvent::E_BattleReady);
  model.CheckFleetsAlert();
  model.RefreshAmmos();
  model.JudgeBeginCountdown();
  const UiTag before = UIManager::Instance() ? UIManager::Instance()->prevTag : UiTag::None;
  const bool fromHub = before == UiTag::Expedition_View || before == UiTag::SLG || before == UiTag::Commander ||
                       before == UiTag::RankChallenge;
  // Coming from one of these panels, the defender is set up anew and a visible countdown starts in
  // full. PVE battles are left out unless they are on the map; IfSlg was set by
  // JudgeBeginCountdown just above.
  if (fromHub && (model.IfSlgProperty.get() || !model.IsPveProperty.get())) model.OnReceiveCommand();
}

void BattleStartPanel::HideMySelf() {
  // Works only while the panel is marked as shown, so a second call in a row does nothing.
  if (!m_model || !context || !context->UIState()) return;
  m_model->RemoveListener();
  StopCountdownText();
  context->UIState(false);
}

void BattleStartPanel::RestartCountdownText() {
  // The old routine is stopped first, so two never write the text together. On an inactive object
  // none is started.
  StopRoutine(kReadyCountdownRoutine);
  if (gameObject().activeInHierarchy()) StartRoutine(kReadyCountdownRoutine, readyCountdownText(plat::Ref<BattleStartPanel>(*this)));
}

void BattleStartPanel::StopCountdownText() { StopRoutine(kReadyCountdownRoutine); }

void BattleStartPanel::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleStartPanel")) {
    plat::ui::TemplateRegistry::Register<BattleStartPanel>("BattleStartPanel");
  }
  // The ammunition choice is a child of this panel, so its template is registered along with it.
  AmmoSelectPanel::Register();
}
