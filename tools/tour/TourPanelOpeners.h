#pragma once
// How the client opens each panel: the pop-ups with their own open calls (as their
// features call them, with the arguments a player's first open gives where the call needs
// some), the two panels shown beside the current one, the arguments of the panels that
// Enter opens where their openers pass some, the panels entered by another panel's button
// where the way in shapes them, and what the client sets before it enters a panel that
// shows it (a battle's report). Main thread.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/blueprints/BlueMapManager.h"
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
#include "hub/popups/UpgradePopup_View.h"
#include "hub/scene/PlanetBehaviour.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/settings/GameSettingManager.h"
#include "platform/core/Engine.h"
#include "player/BattleReport.h"
#include "player/Player.h"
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

// The strengthen pop-up as the equipment screen's Upgrade opens it: the player's first
// item not worn, from the list (kind 1, no slot), on the first station; none without one.
inline void openEquipUp() {
  std::shared_ptr<Equipment> item;
  if (Player::player && Player::player->EquipDic()) {
    for (const auto& [uid, held] : *Player::player->EquipDic()) {
      if (held && !item) item = held;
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

// The profile pop-up shown as openProfile opens it, once the friends' lists are held.
inline std::function<bool()> profileShown() {
  return [listed = friendsListed(), asked = false]() mutable {
    if (!listed()) return false;
    plat::Engine* engine = plat::Engine::currentOrNull();
    if (engine && ShownPopup(*engine, Corvane::UI::UiTag::POP_PersonalInformation)) return true;
    if (!asked) openProfile();
    asked = true;
    return false;
  };
}

// The entrances by which the walks open the tag, from 0 (the first, the way most roads
// take): the battle screen is entered on its ready page by the battle modes' PVP
// button, and, by its second, on a colonize station looked over, by the profile pop-up's
// colonize ship button (kLookOverEntrance); the war map is entered as it stands, and, by
// its second, in the war the battle modes' map war button enters (kWarEntrance), whose
// kind the server's entry gives; the colonize factory from the main screen, and, by its
// second, from the ranking arena's fleet button (kArenaEntrance), where its station rows
// offer the arena. One entrance for the other tags.
inline constexpr int kLookOverEntrance = 1;
inline constexpr int kWarEntrance = 1;
inline constexpr int kArenaEntrance = 1;
inline int Entrances(Corvane::UI::UiTag tag) {
  using Corvane::UI::UiTag;
  return tag == UiTag::Battle || tag == UiTag::SLG || tag == UiTag::ColonizeFactory ? 2 : 1;
}

// How the walks' lines name the entrance (empty for the first).
inline std::string EntranceName(Corvane::UI::UiTag tag, int entrance) {
  using Corvane::UI::UiTag;
  if (tag == UiTag::Battle && entrance == kLookOverEntrance) return "a colonize station looked over";
  if (tag == UiTag::SLG && entrance == kWarEntrance) return "the war the battle modes' map war button enters";
  if (tag == UiTag::ColonizeFactory && entrance == kArenaEntrance) return "the way from the ranking arena";
  return "";
}

// What the tag's opening (by the given entrance) needs held first, asked for as the client asks
// for it (true once held); none for most tags. The profile pop-up opens from a head in the
// friends' lists; the chat shows its room tab while the player is in a 3v3 room; the war
// hub's match page opens only for a player in no room; the room screen shows each kick
// button while its seat is taken; the equipment screen is entered
// from the colonize factory, the battle screen from the battle modes' screen or the
// profile pop-up, the war map, by its second entrance, from the battle modes' screen and
// the colonize factory, by its second, from the ranking arena (EnteringPress); the components pop-up shows the warehouse equipment
// tab's cells.
inline std::function<bool()> OpeningNeeds(Corvane::UI::UiTag tag, int entrance = 0) {
  using Corvane::UI::UiTag;
  if (tag == UiTag::Chat) return inRoom();
  if (tag == UiTag::Matching3V3_View) return fullRoomOrNone();
  if (tag == UiTag::Expedition_View) return outOfRoom();
  if (tag == UiTag::Equipment) return entered(UiTag::ColonizeFactory);
  if (tag == UiTag::Battle) return entrance == kLookOverEntrance ? profileShown() : entered(UiTag::Expedition_View);
  if (tag == UiTag::SLG && entrance == kWarEntrance) return entered(UiTag::Expedition_View);
  if (tag == UiTag::ColonizeFactory && entrance == kArenaEntrance) return entered(UiTag::RankChallenge);
  if (tag == UiTag::POP_Component) return entered(UiTag::EquipStorage, {std::int32_t{EquipStorage_Model::TAB_EQUIP}});
  if (tag == UiTag::POP_PersonalInformation) return friendsListed();
  return {};
}

// What the client sets before it enters the tag: the colonize ship screen follows the
// home planet's tap, which puts the chosen station's ship in orbit first (the ship the
// screen shows and its buttons act on); the result screen follows a battle's end, which
// leaves its report first: a lost battle's, whose page offers the server's official group
// (the won page holds no button).
inline void BeforeEnter(Corvane::UI::UiTag tag) {
  if (tag == Corvane::UI::UiTag::ColonizeShip) {
    if (PlanetBehaviour* planet = PlanetBehaviour::selectedPlanet.get()) planet->orbitColonialShip();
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

// The reveal pop-up in its attribute re-roll mode, as the reset screen's attribute page
// opens it for the player's first red blueprint; a draw's reveal of none without one.
inline void openAttrReset() {
  const std::shared_ptr<Blueprint> blueprint = firstResearchable();
  if (!blueprint) {
    StoreViewManager::CreatePlayBluePrintAni({});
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
      {UiTag::POP_ExtractBlueprint, [] { openAttrReset(); }},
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
// profile's colonize ship button, once the server has sent the station, its look-over;
// the war map entered by the battle modes' map war button shows the war the server enters;
// the colonize factory entered by the arena's fleet button offers its stations to the arena.
inline std::optional<std::function<void()>> EnteringPress(Corvane::UI::UiTag tag, int entrance = 0) {
  using Corvane::UI::UiTag;
  struct From {
    UiTag view;
    const char* command;
  };
  static const std::map<std::pair<UiTag, int>, From> kPresses = {
      {{UiTag::Equipment, 0}, {UiTag::ColonizeFactory, "Equip"}},
      {{UiTag::Battle, 0}, {UiTag::Expedition_View, "EnterPVP"}},
      {{UiTag::Battle, kLookOverEntrance}, {UiTag::POP_PersonalInformation, "GoToColonizeShip"}},
      {{UiTag::SLG, kWarEntrance}, {UiTag::Expedition_View, "EnterSLG"}},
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
