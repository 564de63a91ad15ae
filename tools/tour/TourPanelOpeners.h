#pragma once
// How the client opens each panel: the pop-ups with their own open calls (as their
// features call them, with the arguments a player's first open gives where the call needs
// some), the two panels shown beside the current one, the arguments of the panels that
// Enter opens where their openers pass some, the panels entered by another panel's button
// where the way in shapes them, and what the client sets before it enters a panel that
// shows it (a battle's report). Main thread.
#include <algorithm>
#include <any>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/BuildingRules.h"
#include "base/items/EquipManager.h"
#include "base/items/popups/POP_Component.h"
#include "base/shipyard/plans/ShipFactoryPrograms.h"
#include "base/storage/EquipStorage_View.h"
#include "base/storage/equip/EquipPanel.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/factory/TurretFactory_Model.h"
#include "battle/session/BattleManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "hub/statusbar/StatusBar_View.h"
#include "hub/scene/PlanetBehaviour.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/role/Login_View.h"
#include "login/settings/GameSettingManager.h"
#include "platform/core/Engine.h"
#include "player/BattleReport.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "player/missions/MissionManager.h"
#include "player/host/JShareManager.h"
#include "social/friends/FriendManager.h"
#include "social/corps/NoCorps_Model.h"
#include "social/matching/MatchingManager.h"
#include "strategy/blueprints/POP_ExtractBlueprint.h"
#include "strategy/colonize/ColonizeManager.h"
#include "tests/support/TourPopupScript.h"
#include "tools/tour/TourPanelShown.h"
#include "tools/tour/TourTap.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace client_road {

// The goods the store's cache offers first, as the store's buy button hands them on.
inline std::shared_ptr<Goods> firstStoreGoods() {
  for (const auto& [type, list] : GeneralManager::GetManager<StoreViewManager>().m_storeCache) {
    for (const std::shared_ptr<Goods>& goods : list) {
      if (goods) return goods;
    }
  }
  return nullptr;
}

// The goods row of the real-money worker, which the store's cells offer for money.
constexpr std::int16_t kRealMoneyWorkerGoods = 2005;
// The gift pack a gift push names: the lucky box, a pack of gears.
constexpr std::int16_t kGiftPackGoods = 2003;

// The goods the payment pop-up shows: the store cache's first, or, before the store has
// been read, the real-money worker's row as its cell hands it on.
inline std::shared_ptr<Goods> payGoods() {
  if (std::shared_ptr<Goods> goods = firstStoreGoods()) return goods;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? tables->goodsSample.getInstance(kRealMoneyWorkerGoods) : nullptr;
}

// The payment pop-up as a channel that asks first shows it (the tour's own channel orders
// through the channel's pay at once and shows none); the channel is the tour's again after.
inline void openPayView() {
  const AccountPlatform channel = GameComponent::AccountPLATFORM_TYPE;
  const bool quick = GameComponent::isQuick;
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
  GameComponent::isQuick = false;
  Corvane::UI::UITopManager::PopPayView(std::any(payGoods()));
  GameComponent::AccountPLATFORM_TYPE = channel;
  GameComponent::isQuick = quick;
}

// The reminder as the main screen opens it after a gift push named the pack.
inline void openGiftReminder() {
  LoginManager* login = FindLoginManager();
  if (!login) return;
  if (login->giftSid == 0) login->giftSid = kGiftPackGoods;
  login->CreateGiftReminderPage();
}

// The speed-up of a turret in production, as the turret factory opens it when it is
// entered with the job's unit: the factory selects the job and opens the pop-up with its
// own finish-now and cancel actions. Nothing opens without a turret job.
inline void openTurretSpeedUp() {
  TurretManager* turrets = TurretManager::Find();
  if (!turrets || turrets->TurretProduceEvents().empty()) return;
  const std::int32_t uid = turrets->TurretProduceEvents().begin()->first;
  Corvane::UI::UIManager::Instance()->Enter(Corvane::UI::UiTag::TurretFactory,
                                            {std::int32_t{TurretFactory_Model::turret}, uid, true});
}

// The strengthen pop-up as the equipment screen's Upgrade opens it, from the list (kind 1,
// no slot), on the first station: in a new player's run on the player's first item, in a
// veteran's on the last (the stand-in's item short of its next level's needs), so that
// one run strengthens and the other shows what is lacking; none without an item.
inline void openEquipUp() {
  std::shared_ptr<Equipment> item;
  const bool last = !MissionManager::IsNewPlayerGuide();
  if (Player::player && Player::player->EquipDic()) {
    for (const auto& [uid, held] : *Player::player->EquipDic()) {
      if (held && (!item || last)) item = held;
    }
  }
  std::int32_t station = 0;
  if (Player::player && !Player::player->ColonizeStationList().empty() && Player::player->ColonizeStationList().front()) {
    station = Player::player->ColonizeStationList().front()->uid;
  }
  if (!item) {
    EquipManager::CreatePOP_EquipUp({});
    return;
  }
  EquipManager::CreatePOP_EquipUp({item, std::int32_t{1}, std::int32_t{0}, station});
}

// The components pop-up as the equipment service opens it, with the warehouse equipment
// tab's cells and its selected cell (no screen of the client calls it): the tab shown first
// (OpeningNeeds), its cells handed on; with no tab shown, the pop-up opens with none.
inline void openComponents() {
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  plat::GameObject* storage = ui ? ui->GetUIObject(Corvane::UI::UiTag::EquipStorage) : nullptr;
  const EquipStorage_View* view = storage ? storage->GetComponentIfAny<EquipStorage_View>() : nullptr;
  const EquipPanel* tab = view ? view->equipPanel.get() : nullptr;
  if (!tab || !tab->m_model) {
    EquipManager::CreatePOP_Component({});
    return;
  }
  const Componet_Model::Cells cells = tab->m_model->grid.List.items();
  EquipManager::CreatePOP_Component({cells, tab->m_model->selectedCell()});
}

// The panel current once the client has entered the tag as the opening asks, the tag first
// entered with the arguments when another is current: true once it is.
inline std::function<bool()> entered(Corvane::UI::UiTag tag, Corvane::UI::UIArgs args = {}) {
  return [tag, args, asked = false]() mutable {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (ui.currentTag == tag) return true;
    if (!asked) ui.Enter(tag, args);
    asked = true;
    return false;
  };
}

// The profile pop-up as a tap of a head in the friends screen opens it: the profile of the
// first player inviting the player (one not yet a friend, so each of the pop-up's buttons
// acts), else of the first friend, asked for; the reply opens the pop-up.
inline void openProfile() {
  const FriendManager::PeopleList& invites = FriendManager::GetInviteList();
  const FriendManager::PeopleList& shown = invites.empty() ? FriendManager::GetFriendList() : invites;
  if (!shown.empty() && shown.front()) FriendManager::ShowPeopleDetail(shown.front()->UserId);
}

// The player in a 3v3 room, as a player gets there: the room screen entered (its opening
// asks for the room, which the server makes), then stepped away from to the main screen,
// the room kept.
inline std::function<bool()> inRoom() {
  return [entered = false, steppedAway = false]() mutable {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (MatchingManager::m_curRoomState() == Matching3v3StateType::NONE) {
      if (!entered) ui.Enter(Corvane::UI::UiTag::Matching3V3_View);
      entered = true;
      return false;
    }
    if (ui.currentTag == Corvane::UI::UiTag::Matching3V3_View && !steppedAway) {
      ui.Back();
      steppedAway = true;
    }
    return ui.currentTag == Corvane::UI::UiTag::MainScreen;
  };
}

// The player in no 3v3 room: a room the player is in is left first.
inline std::function<bool()> outOfRoom() {
  return [left = false]() mutable {
    if (MatchingManager::m_curRoomState() == Matching3v3StateType::NONE) return true;
    if (!left && Player::player) MatchingManager::SendExitRoom(Player::player->UserId());
    left = true;
    return false;
  };
}

// A room whose seats beside the player are both taken, or none: a room a kick emptied a
// seat of is left, so that the room screen's opening asks for a room again.
inline std::function<bool()> fullRoomOrNone() {
  static constexpr std::size_t kSeats = 3;
  return [leave = outOfRoom()]() mutable {
    if (MatchingManager::match3v3PlayerList.size() >= kSeats) return true;
    return leave();
  };
}

// The friends' lists held, which each login empties until their reply comes, asked for as
// the friends screen asks (true once held).
inline std::function<bool()> friendsListed() {
  return [asked = false]() mutable {
    if (!FriendManager::GetInviteList().empty() || !FriendManager::GetFriendList().empty()) return true;
    if (!asked) FriendManager::SendGetFriendManagerList(false);
    asked = true;
    return false;
  };
}

// The own profile as the status bar's head opens it: the player's own look-up, whose reply
// opens the pop-up with the rename button the friend's profile does not show.
inline void openOwnProfile() {
  if (StatusBar_View* bar = StatusBar_View::statusBar.get()) TapCommand(bar->gameObject(), "CreatePlayerInfo");
}

// The tag's pop-up shown, opened by the given call once.
inline std::function<bool()> popupShown(Corvane::UI::UiTag tag, std::function<void()> open) {
  return [tag, open = std::move(open), asked = false]() mutable {
    plat::Engine* engine = plat::Engine::currentOrNull();
    if (engine && ShownPopup(*engine, tag)) return true;
    if (!asked) open();
    asked = true;
    return false;
  };
}

// The role's start, which the role box's start pressed at the panel's first entrance
// began, enters the station once its fade is over (Login_View::kFadeOutSeconds), leaving
// the panel then current: the countdowns of that length pending as this is made run out.
inline std::function<bool()> startFadesOver() {
  std::vector<std::shared_ptr<TimeEvent>> pending;
  for (const std::shared_ptr<TimeEvent>& event : TimeEventManager::Instance().listed()) {
    if (std::abs(event->endTime - event->startTime - Login_View::kFadeOutSeconds) < 0.01f) pending.push_back(event);
  }
  return [pending] {
    return std::none_of(pending.begin(), pending.end(),
                        [](const auto& event) { return TimeEventManager::Instance().contains(*event); });
  };
}

// The profile pop-up shown as openProfile opens it, once the friends' lists are held.
inline std::function<bool()> profileShown() {
  return [listed = friendsListed(),
          shown = popupShown(Corvane::UI::UiTag::POP_PersonalInformation, openProfile)]() mutable {
    return listed() && shown();
  };
}

// The status bar shown over the main screen, whose head opens the own profile. The walk
// comes back to the main screen by entering it, where a player leaves a battle screen by
// its exit, which shows the bar the battle screen hid: it is shown as that exit shows it.
inline bool statusBarShown() {
  StatusBar_View* bar = StatusBar_View::statusBar.get();
  if (!bar || !bar->model || !bar->gameObject().activeInHierarchy()) return false;
  if (!bar->model->activeProperty.get()) bar->show({});
  return bar->model->activeProperty.get();
}

inline void BeforeEnter(Corvane::UI::UiTag tag);

// The colonize ship screen current, entered as the home planet's tap enters it
// (BeforeEnter), with its drill panel open (its Drill tapped, as a player opens it), once
// the drill's button there takes taps.
inline std::function<bool()> drillPanelShown() {
  return [entering = false, opening = false]() mutable {
    Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
    if (ui.currentTag != Corvane::UI::UiTag::ColonizeShip) {
      if (!entering) {
        BeforeEnter(Corvane::UI::UiTag::ColonizeShip);
        ui.Enter(Corvane::UI::UiTag::ColonizeShip);
      }
      entering = true;
      return false;
    }
    plat::GameObject* screen = ui.GetUIObject(Corvane::UI::UiTag::ColonizeShip);
    if (!screen) return false;
    if (CommandTappable(*screen, "ColonizeShipDrill")) return true;
    if (!opening && CommandTappable(*screen, "Drill")) opening = !TapCommand(*screen, "Drill");
    return false;
  };
}

// The entrances by which the walks open the tag, from 0 (the first, the way most roads
// take): the battle screen is entered on its ready page by the battle modes' PVP
// button, by its second on a colonize station looked over, by the profile pop-up's
// colonize ship button (kLookOverEntrance), and by its third on the ready page of a drill,
// by the colonize ship screen's drill button (kDrillEntrance); the war map is entered as
// it stands, and, by its second, in the war the battle modes' map war button enters
// (kWarEntrance), whose kind the server's entry gives; the profile pop-up opens on a
// friend's profile, and, by its second, on the own one (kOwnProfileEntrance), whose rename
// button enters the role-naming panel by its second, renaming the role (kRenameEntrance);
// the colonize factory opens from the main screen, and, by its second, from the ranking
// arena's fleet button (kArenaEntrance), where its station rows offer the arena. One
// entrance for the other tags.
inline constexpr int kLookOverEntrance = 1;
inline constexpr int kDrillEntrance = 2;
inline constexpr int kWarEntrance = 1;
inline constexpr int kOwnProfileEntrance = 1;
inline constexpr int kRenameEntrance = 1;
inline constexpr int kArenaEntrance = 1;

struct LaterEntrance {
  Corvane::UI::UiTag tag;
  int entrance;
  const char* name;  // as the walks' lines name it
};
inline constexpr LaterEntrance kLaterEntrances[] = {
    {Corvane::UI::UiTag::Battle, kLookOverEntrance, "a colonize station looked over"},
    {Corvane::UI::UiTag::Battle, kDrillEntrance, "a drill's ready page"},
    {Corvane::UI::UiTag::SLG, kWarEntrance, "the war the battle modes' map war button enters"},
    {Corvane::UI::UiTag::POP_PersonalInformation, kOwnProfileEntrance, "the own profile"},
    {Corvane::UI::UiTag::Login, kRenameEntrance, "renaming the role"},
    {Corvane::UI::UiTag::ColonizeFactory, kArenaEntrance, "the way from the ranking arena"},
};

inline int Entrances(Corvane::UI::UiTag tag) {
  return 1 + static_cast<int>(std::count_if(std::begin(kLaterEntrances), std::end(kLaterEntrances),
                                            [tag](const LaterEntrance& later) { return later.tag == tag; }));
}

// How the walks' lines name the entrance (empty for the first).
inline std::string EntranceName(Corvane::UI::UiTag tag, int entrance) {
  for (const LaterEntrance& later : kLaterEntrances) {
    if (later.tag == tag && later.entrance == entrance) return later.name;
  }
  return "";
}

// What the tag's opening (by the given entrance) needs held first, asked for as the client asks
// for it (true once held); none for most tags. The profile pop-up opens from a head in the
// friends' lists; the chat shows its room tab while the player is in a 3v3 room; the war
// hub's match page opens only for a player in no room; the room screen shows each kick
// button while its seat is taken; the equipment screen is entered
// from the colonize factory, the battle screen from the battle modes' screen, the profile
// pop-up or the colonize ship screen's drill panel, the war map, by its second entrance,
// from the battle modes' screen, and the colonize factory, by its second, from the ranking
// arena (EnteringPress); the components pop-up shows the warehouse equipment tab's cells;
// the own profile opens from the status bar, shown over the main screen, and the
// role-naming panel renames the role from the own profile.
inline std::function<bool()> OpeningNeeds(Corvane::UI::UiTag tag, int entrance = 0) {
  using Corvane::UI::UiTag;
  if (tag == UiTag::Chat) return inRoom();
  if (tag == UiTag::Matching3V3_View) return fullRoomOrNone();
  if (tag == UiTag::Expedition_View) return outOfRoom();
  if (tag == UiTag::Equipment) return entered(UiTag::ColonizeFactory);
  if (tag == UiTag::Battle) {
    if (entrance == kLookOverEntrance) return profileShown();
    if (entrance == kDrillEntrance) return drillPanelShown();
    return entered(UiTag::Expedition_View);
  }
  if (tag == UiTag::SLG && entrance == kWarEntrance) return entered(UiTag::Expedition_View);
  if (tag == UiTag::ColonizeFactory && entrance == kArenaEntrance) return entered(UiTag::RankChallenge);
  if (tag == UiTag::POP_Component) return entered(UiTag::EquipStorage, {std::int32_t{EquipStorage_Model::TAB_EQUIP}});
  if (tag == UiTag::POP_PersonalInformation) {
    if (entrance == kOwnProfileEntrance) return statusBarShown;
    return friendsListed();
  }
  if (tag == UiTag::Login && entrance == kRenameEntrance) {
    return [over = startFadesOver(), shown = popupShown(UiTag::POP_PersonalInformation, openOwnProfile)]() mutable {
      return over() && shown();
    };
  }
  return {};
}

// What the client sets before it enters the tag: the colonize ship screen follows the
// home planet's tap, which puts the chosen station's ship in orbit first (the ship the
// screen shows and its buttons act on); the storage screen follows a tap on a storage
// building (the station's or the building list's), which makes it the building shown
// (the crystal store's); the result screen follows a battle's end, which
// leaves its report first: a lost battle's, whose page offers the server's official group
// (the won page holds no button).
inline void BeforeEnter(Corvane::UI::UiTag tag) {
  if (tag == Corvane::UI::UiTag::ColonizeShip) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) planet->orbitColonialShip();
    return;
  }
  if (tag == Corvane::UI::UiTag::Storage) {
    if (std::shared_ptr<Building> store = BuildingRules::ownedBuilding(Player::BLD_CRYSTAL_STORE)) {
      BuildingManager::currentBuilding = store;
    }
    return;
  }
  if (tag != Corvane::UI::UiTag::BattleResult || BattleManager::battleReport()) return;
  auto report = std::make_shared<BattleReport>();
  report->isWin = false;
  report->attackerName = Player::player ? Player::player->roleName : std::string();
  report->defenderName = "raiders";
  BattleManager::battleReport(std::move(report));
}

// The player's first red blueprint, as the research button of its card hands it on; none
// without one.
inline std::shared_ptr<Blueprint> firstResearchable() {
  const BlueMapManager* manager = BlueMapManager::Find();
  if (!manager) return nullptr;
  for (const auto& [type, list] : manager->hasAllBluemap()) {
    for (const std::shared_ptr<Blueprint>& blueprint : list) {
      if (blueprint && blueprint->CanResearch()) return blueprint;
    }
  }
  return nullptr;
}

// The reveal pop-up on the player's first red blueprint: in a new player's run in its
// attribute re-roll mode, as the reset screen's attribute page opens it, in a veteran's as
// the reveal of a gained blueprint, as a grant of it opens it; a reveal of none without one.
inline void openBlueprintReveal() {
  const std::shared_ptr<Blueprint> blueprint = firstResearchable();
  if (!blueprint) {
    StoreViewManager::CreatePlayBluePrintAni({});
    return;
  }
  if (!MissionManager::IsNewPlayerGuide()) {
    StoreViewManager::CreatePlayBluePrintAni(blueprintRevealArgs({blueprint}, nullptr));
    return;
  }
  PopupOpeners::OpenUnderPanels(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint),
                                {std::vector<std::shared_ptr<Blueprint>>{blueprint}}, [](Corvane::UI::UIInterface& view) {
                                  if (auto* pop = dynamic_cast<POP_ExtractBlueprint*>(&view)) pop->attrReset = true;
                                });
}

// The open call of a tag that Enter does not open; nothing for the others.
inline std::optional<std::function<void()>> OwnOpenCall(Corvane::UI::UiTag tag) {
  using Corvane::UI::UiTag;
  using Corvane::UI::UITopManager;
  using Corvane::UI::UIManager;
  static const std::map<UiTag, std::function<void()>> kCalls = {
      {UiTag::POP_Warning, [] { UITopManager::popWarning("need_transferStation"); }},
      {UiTag::POP_Dialog, [] { UITopManager::popDialog("scv_order", {}, [] {}); }},
      {UiTag::POP_ServerWait, [] { UITopManager::PopServerWaiting(); }},
      {UiTag::Chat, [] { UIManager::Instance()->ShowChat(); }},
      // With the war map under it, whose exit answers the bar's back button.
      {UiTag::SLGStatusBar,
       [] {
         UIManager::Instance()->Enter(UiTag::SLG);
         UIManager::Instance()->ShowSlgStatusBar();
       }},
      {UiTag::SLGGuide, [] { UIManager::Instance()->popGuide(UiTag::SLGGuide, 0, 0); }},
      {UiTag::CorpsGuide, [] { UIManager::Instance()->popGuide(UiTag::CorpsGuide, 1, 0); }},
      {UiTag::POP_Match3V3Guide, [] { UIManager::Instance()->popGuide(UiTag::POP_Match3V3Guide, 0, 0); }},
      {UiTag::POP_RewardTip, [] { UIManager::Instance()->popRewardTip("Buy", 2.0f); }},
      {UiTag::POP_SLG_Dialog, [] { UIManager::Instance()->popDialogSlg("scv_order", "Buy", {}); }},
      {UiTag::POP_Upgrade, [] { POP_Upgrade_View::PlayerUpgradeHandler(); }},
      {UiTag::POP_Promotion, [] { PopupOpeners::Promotion_Page({}); }},
      {UiTag::POP_ApplyList, [] { CorpsManager::CreateApplyList(); }},
      {UiTag::POP_EquipUp, [] { openEquipUp(); }},
      {UiTag::POP_EquipPro, [] { EquipManager::CreatePOP_EquipPro({}); }},
      {UiTag::POP_Component, [] { openComponents(); }},
      {UiTag::POP_PersonalInformation, [] { openProfile(); }},
      {UiTag::ItemCollection_View,
       [] { PopupOpeners::ItemCollection_Page({std::int32_t{1}, std::int32_t{0}, std::int32_t{0}}); }},
      {UiTag::POP_ExtractBlueprint, [] { openBlueprintReveal(); }},
      {UiTag::POP_TouristLogin,
       [] {
         if (LoginManager* login = FindLoginManager()) {
           login->CreatePOP_TouristLogin(&UIManager::Instance()->gameObject(), {});
         }
       }},
      {UiTag::POP_GiftReminder, [] { openGiftReminder(); }},
      {UiTag::POP_Report, [] { PopupOpeners::CreateReportPage({}); }},
      // As the server's rating page opens it: the survey row, its question and page.
      {UiTag::POP_Evaluation,
       [] {
         using testing_support::TourPopupScript;
         PopupOpeners::CreateEvaluationPage({std::int16_t{TourPopupScript::kSurveyRow},
                                             std::string(TourPopupScript::kQuestion),
                                             std::string(TourPopupScript::kSurveyPage)});
       }},
      {UiTag::POP_DestroyDialog, [] { UIManager::Instance()->Pop_DestroyDialog({}); }},
      {UiTag::POP_GetAwardSuccess, [] { FestivalActivityManager::CreateAwardPage({}); }},
      {UiTag::POP_ChangeColoNmae, [] { ColonizeManager::CreateChangeNamePage({}); }},
      {UiTag::POP_ChangeBind, [] { PopupOpeners::OpenUnderPanels("POP_ChangeBind", {}); }},
      {UiTag::Pop_Invatation,
       [] {
         auto inviter = std::make_shared<Proto::PlayerMatchInfo>();
         inviter->set_role_name("Kai");
         MatchingManager::CreateInvatationPage({inviter, std::string("room-1")});
       }},
      // No ready countdown: its first count shows a second after the pop-up does, at a
      // moment the walks' real clock does not fix, so two walks would print it apart.
      {UiTag::POP_MatchingSuccess,
       [] { MatchingManager::CreateMatchingSucPage({std::int32_t{0}, MatchingManager::PlayerList{}, MatchingManager::PlayerList{}}); }},
      {UiTag::POP_Matching3v3Ships, [] { MatchingManager::CreateMatchingShips({}); }},
      {UiTag::POP_MatchAward_View, [] { MatchingManager::CreateMatchAwardView({}); }},
      {UiTag::POP_MatchMission_View, [] { MatchingManager::CreateMatchMissionView({}); }},
      {UiTag::POP_MatchStore_View, [] { MatchingManager::CreateMatchStoreView({}); }},
      {UiTag::POP_MatchSeasonInfo, [] { MatchingManager::CreateSeasonInfoPage({}); }},
      {UiTag::POP_ExtractTenBlueprint, [] { MatchingManager::CreateExtractTenBluePrint({}); }},
      {UiTag::POP_Share, [] { JShareManager::CreateShare({}); }},
      {UiTag::POP_ShareAR, [] { JShareManager::CreateShareAR({}); }},
      {UiTag::POP_Pay_View, [] { openPayView(); }},
      {UiTag::POP_StepUpProduction, [] { openTurretSpeedUp(); }},
      {UiTag::POP_AIHelp, [] { GameSettingManager::CreateAiHelpView({}); }},
      {UiTag::POP_OneBtnBuildShips, [] { ShipFactoryPrograms::CreateOneBtnCreateShipPage({}); }},
  };
  const auto found = kCalls.find(tag);
  if (found == kCalls.end()) return std::nullopt;
  return found->second;
}

// The press on another panel or pop-up by which a player enters the tag (by the given entrance),
// where the way in shapes the panel, taken once OpeningNeeds has that panel current or
// that pop-up shown; none for the other tags. The equipment screen entered by the colonize
// factory's equip button opens on the factory's chosen station and shows the arrows that
// step through the factory's stations; the battle screen entered by the battle modes' PVP
// button opens its ready page for a PVP battle, with another opponent offered, and by the
// profile's colonize ship button, once the server has sent the station, its look-over; by
// the colonize ship screen's drill button, once the server has readied the drill, the
// drill's ready page; the war map entered by the battle modes' map war button shows the
// war the server enters; the status bar's head opens the own profile; the own profile's
// rename button enters the role-naming panel renaming the role; the colonize factory
// entered by the arena's fleet button offers its stations to the arena.
inline std::optional<std::function<void()>> EnteringPress(Corvane::UI::UiTag tag, int entrance = 0) {
  using Corvane::UI::UiTag;
  struct From {
    UiTag view;
    const char* command;
  };
  if (tag == UiTag::POP_PersonalInformation && entrance == kOwnProfileEntrance) return openOwnProfile;
  static const std::map<std::pair<UiTag, int>, From> kPresses = {
      {{UiTag::Equipment, 0}, {UiTag::ColonizeFactory, "Equip"}},
      {{UiTag::Battle, 0}, {UiTag::Expedition_View, "EnterPVP"}},
      {{UiTag::Battle, kLookOverEntrance}, {UiTag::POP_PersonalInformation, "GoToColonizeShip"}},
      {{UiTag::Battle, kDrillEntrance}, {UiTag::ColonizeShip, "ColonizeShipDrill"}},
      {{UiTag::SLG, kWarEntrance}, {UiTag::Expedition_View, "EnterSLG"}},
      {{UiTag::Login, kRenameEntrance}, {UiTag::POP_PersonalInformation, "ChangeName"}},
      {{UiTag::ColonizeFactory, kArenaEntrance}, {UiTag::RankChallenge, "AdjustFleet"}},
  };
  const auto found = kPresses.find({tag, entrance});
  if (found == kPresses.end()) return std::nullopt;
  return [from = found->second] {
    plat::Engine* engine = plat::Engine::currentOrNull();
    plat::GameObject* view = !OwnOpenCall(from.view)  ? Corvane::UI::UIManager::Instance()->GetUIObject(from.view)
                             : engine                 ? ShownPopup(*engine, from.view)
                                                      : nullptr;
    if (view) TapCommand(*view, from.command);
  };
}

// The no-corps panel's mode as a player reaches it: a player past the new-player guide
// whose post may set its corps (the master or the assistant) reaches it by the corps
// panel's Setting, which edits the own corps; the new player's walk keeps the corps list,
// where its guide's join road runs.
inline std::int32_t NoCorpsMode() {
  const std::int16_t post = CorpsManager::GetMyPosition();
  const bool sets =
      !CorpsManager::corpsId.empty() && (post == CorpsPosition::MASTER || post == CorpsPosition::ASSISTANT);
  return sets && !MissionManager::IsNewPlayerGuide() ? NoCorps_Model::STATE_EDIT : NoCorps_Model::STATE_SEARCH;
}

// The arguments the client's own openers give Enter for the tag: the defence editor edits
// the player's first colonize station; the research panel researches the first red
// blueprint; the no-corps panel opens in the mode above.
inline Corvane::UI::UIArgs EnterArgs(Corvane::UI::UiTag tag) {
  using Corvane::UI::UiTag;
  if (tag == UiTag::ResearchRedMap) {
    if (std::shared_ptr<Blueprint> blueprint = firstResearchable()) return {blueprint};
  }
  if (tag == UiTag::DefendEdit && Player::player && !Player::player->ColonizeStationList().empty()) {
    if (const auto& station = Player::player->ColonizeStationList().front()) return {station->uid};
  }
  if (tag == UiTag::NoCorps) return {NoCorpsMode()};
  return {};
}

// Whether the panel manager keeps the tag's panel among its own (it is shown beside the
// current one rather than made anew).
inline bool ShownBeside(Corvane::UI::UiTag tag) {
  return tag == Corvane::UI::UiTag::Chat || tag == Corvane::UI::UiTag::SLGStatusBar;
}

}  // namespace client_road
