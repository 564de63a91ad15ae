/*
 * Runs the map panel as a mode machine: ChangeMode sets the visibility flags, starts or stops the
 * march clock and prepares the list of the new mode. Choosing an entry stores its march in
 * curFleet through FleetSelect, and the edit, remove and send commands later act on that march.
 * Requests go out through SlgManager, which may be absent, and lists are updated when messages
 * come back. March records are shared with Slg, so RefreshList must bring entries and curFleet
 * back in step when a record is replaced. Messages reach the model only between AddListener and
 * RemoveListener.
 */
#include "strategy/map/Slg_Model.h"

#include <algorithm>
#include <utility>

#include "base/buildings/BuildingManager.h"
#include "battle/session/BattleManager.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tools/NumberTexts.h"
#include "fleet/formation/FormatManager.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Localization.h"
#include "platform/ui/tween/Tweener.h"
#include "player/Player.h"
#include "player/host/Sharing.h"
#include "player/host/JShareManager.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/MatchView.h"
#include "proto/SlgClient.pb.h"
#include "strategy/map/MapPanelCalls.h"
#include "strategy/map/MapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_View.h"
#include "strategy/map/SoloEnergyItem.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using map_panel::enter;
using map_panel::playSound;
using map_panel::showChat;

constexpr std::int16_t kShowColonMission = 2037;
constexpr std::int32_t kBuySlotCoins = 5;
constexpr const char* kStandByColour = "#ddaa35";
// Also serves as a marker: GoHome compares the current background with this value to refuse a
// fleet that is not standing by, so the two colours must stay different.
constexpr const char* kIdleColour = "#707070";

void warn(const std::string& key) { Corvane::UI::UITopManager::popWarning(key); }

SlgManager* mapService() { return SlgManager::Find(); }

// Stands by at home: on the player's base cell, a fortress of the map or a common fortress.
bool standsAtHome(const FleetMarch& march) {
  const Slg& slg = Slg::instance();
  const std::int32_t key = march.startKey();
  return (march.starX == slg.basePosition.m_x && march.starY == slg.basePosition.m_y) || slg.slgFortress.contains(key) ||
         slg.Commonfortress.contains(key);
}

// Stands in for a march in slots without a fleet, so those entries have a non-null fleetData and
// FleetSelect can handle them like the others. Only ftype is set.
std::shared_ptr<FleetMarch> emptyMarch(std::int32_t ftype) {
  auto march = std::make_shared<FleetMarch>();
  march->ftype() = ftype;
  return march;
}

// The model object of an own march in the march display, or null.
plat::GameObject* marchModelObject(const FleetMarch& march) {
  SlgArmyMarch* display = SlgArmyMarch::instance();
  return display ? display->ModelOf(march) : nullptr;
}

template <class Item>
void selectionHandler(plat::bind::ObservableList<Item>& list, std::vector<plat::bind::Subscription>& into,
                      std::function<void()> handler) {
  into.push_back(list.onSelectionChanged(std::move(handler)));
}

}  // namespace

// The strings are the binding keys and need not equal the member names: "CurSlgTypeproperty"
// differs from its member in case. Renaming a member is harmless, while changing a string breaks
// whatever binds to it.
Slg_Model::Slg_Model() {
  registerProperty("CurSlgTypeproperty", CurSlgTypeProperty);
  registerProperty("HideUI", HideUIProperty);
  registerProperty("CanShare", CanShareProperty);
  registerProperty("ShowSlgFleetUI", ShowSlgFleetUIProperty);
  registerProperty("ShowIndex", ShowIndexProperty);
  registerProperty("ShowSolo", ShowSoloProperty);
  registerProperty("ShowCorps", ShowCorpsProperty);
  registerProperty("CanEdit", CanEditProperty);
  registerProperty("ifShowFleet", ifShowFleetProperty);
  registerProperty("showSlgColonFleet", showSlgColonFleetProperty);
  registerProperty("showSlgAtkFleet", showSlgAtkFleetProperty);
  registerProperty("backColor", backColorProperty);
  registerProperty("removeBackColor", removeBackColorProperty);
  registerProperty("ShowRemoveColonize", ShowRemoveColonizeProperty);
  registerProperty("Notice1", Notice1Property);
  registerProperty("Notice2", Notice2Property);
  registerProperty("ucoin", ucoinProperty);
  registerProperty("EnergyCount", EnergyCountProperty);
  registerProperty("baseEnergy", baseEnergyProperty);
  registerCollection("atkFleet", atkFleet);
  registerCollection("colonFleetsLst", colonFleetsLst);
  registerCollection("colonLst", colonLst);
  registerCollection("EnergyList", EnergyList);
  EnergyList.setAutoSelect(true);

  registerCommand("ShowAttacker", [this] { ShowAttacker(); });
  registerCommand("ShowColon", [this] { ShowColon(); });
  registerCommand("ShowPlayerColon", [this] { ShowPlayerColon(); });
  registerCommand("SetColonFleet", [this] { SetColonFleet(); });
  registerCommand("PlayerCancel", [this] { PlayerCancel(); });
  registerCommand("EditColon", [this] { EditColon(); });
  registerCommand("EditAtk", [this] { EditAtk(); });
  registerCommand("RemoveFleet", [this] { RemoveFleet(); });
  registerCommand("GoHome", [this] { GoHome(); });
  registerCommand("BackLast", [this] { BackLast(); });
  registerCommand("StationClick", [this] { StationClick(); });
  registerCommand("CorpsBtnClick", [this] { CorpsBtnClick(); });
  registerCommand("ClickSmallMap", [this] { ClickSmallMap(); });
  registerCommand("GoReport", [this] { GoReport(); });
  registerCommand("GoToBuildingView", [this] { GoToBuildingView(); });
  registerCommand("Show3V3Ships", [this] { Show3V3Ships(); });
  registerCommand("Share", [this] { Share(); });
  registerCommand("EnergyBtnClick", [this] { EnergyBtnClick(); });

  // Only these two lists report selection to the model. The entries of colonLst are chosen through
  // their own OnSelect, and the result is read back through colonChoice.
  selectionHandler(atkFleet, selections_, [this] { OnSelectAtk(); });
  selectionHandler(colonFleetsLst, selections_, [this] { OnSelectColon(); });
}

Slg_Model::~Slg_Model() = default;

// ---- bound values with effects ----------------------------------------------

void Slg_Model::ifShowFleet(bool value) {
  ifShowFleetProperty.set(value);
  if (!value) showSlgColonFleet(false);
}

void Slg_Model::showSlgColonFleet(bool value) {
  showSlgColonFleetProperty.set(value);
  if (!value) hideSelectionRing();
}

void Slg_Model::showSlgAtkFleet(bool value) {
  showSlgAtkFleetProperty.set(value);
  if (!value) hideSelectionRing();
}

// Every value but -1 also hides the remove button. A caller that wants the button visible must
// therefore set ShowRemoveColonize after this call, as FleetSelect does.
void Slg_Model::ShowIndex(std::int32_t value) {
  ShowIndexProperty.set(value);
  if (value != -1) ShowRemoveColonizeProperty.set(false);
}

void Slg_Model::ShowSlgFleetUI(bool value) {
  // The flag changes even when there is no panel to show or hide. Send_Exit_Slg reads it to decide
  // whether the map may be left.
  ShowSlgFleetUIProperty.set(value);
  Slg_View* panel = view.get();
  UISubInterface* dispatch = panel ? panel->dispatchPanel() : nullptr;
  if (!dispatch) return;
  if (value) {
    dispatch->ShowMySelf({});
  } else {
    dispatch->HideMySelf();
  }
}

void Slg_Model::hideSelectionRing() {
  if (Slg_View* panel = view.get(); panel && panel->selectFleetCircle) panel->selectFleetCircle->SetActive(false);
}

// The previous entry is held weakly, so remembering it does not keep a removed entry alive. It is
// un-selected before the new one is selected, so choosing the same entry twice leaves it selected.
void Slg_Model::LastSelectAtkItem(const std::shared_ptr<SlgView_AtkItem>& item) {
  if (auto previous = lastSelectAtkItem_.lock()) previous->ifselect(false);
  lastSelectAtkItem_ = item;
  if (item) item->ifselect(true);
}

// ---- mode machine -----------------------------------------------------------

void Slg_Model::ChangeMode(SlgShowMode mode) {
  // Asking for the current mode does nothing, not even a list refresh. SLG_SETFLEET_RSP sets None
  // first to get past this check.
  if (mode == slgMode) return;
  ShowRemoveColonizeProperty.set(false);
  slgMode = mode;
  // Switched on for every mode first; the slg case below switches it off again. The list flags
  // derive from the mode, so at most one of them is true, and playerColon leaves both false.
  ifShowFleet(true);
  showSlgAtkFleet(mode == SlgShowMode::slgAtk);
  showSlgColonFleet(mode == SlgShowMode::slgColon);
  if (showSlgAtkFleet() || showSlgColonFleet()) {
    StartRefreshMarchTime();
  } else {
    StopRefreshMarchTime();
  }
  Slg& slg = Slg::instance();
  if (showSlgColonFleet()) {
    // Settles the local states before RefreshSlgColon builds entries, because each entry copies
    // the state when it is constructed. A march in state 1 is left alone; any other becomes 2 if
    // its end cell can be collected from, else 0.
    for (const auto& [uid, march] : slg.slgColonMarth) {
      if (!march || march->curState() == 1) continue;
      march->curState(slg.CanGetMetrail(march->endKey()) ? 2 : 0);
    }
    if (SlgManager* m = mapService()) m->SendRefreshMineral();
  }
  ShowSoloProperty.set(slg.InDrillWar());
  switch (mode) {
    case SlgShowMode::slg:
      ShowIndex(0);
      ifShowFleet(false);
      showChat(true);
      break;
    case SlgShowMode::slgColon:
      // Holds only while the list is built: RefreshSlgColon ends by setting -1, since nothing is
      // selected yet.
      ShowIndex(2);
      RefreshSlgColon();
      showChat(false);
      break;
    case SlgShowMode::slgAtk:
      ShowIndex(2);
      // The attack list is not filled here. RefreshAtkFleet does that when E_SLG_REFRESHFLEET_RSP
      // arrives, so until then the list keeps its earlier entries.
      if (SlgManager* m = mapService()) m->GETATKCOUNT();
      showChat(false);
      break;
    case SlgShowMode::playerColon:
      ShowIndex(3);
      // Preselects the first station so that confirming at once has a choice to work with. This
      // needs colonLst filled before the mode changes, the order ShowPlayerColon follows.
      if (!colonLst.empty()) colonLst.at(0)->OnSelect();
      showChat(false);
      break;
    case SlgShowMode::None:
      break;
  }
  // Must follow the switch, which decides ShowIndex. Mode slg gives 0 and can show the corps
  // button; slgAtk gives 2 and hides it.
  ShowCorpsProperty.set(slg.InCorpsWar() && ShowIndex() == 0);
}

// Starts from the most restrictive view and relaxes it by state. A fleet in state 0 at home in the
// attack list goes from index 2 to 1, gets the stand-by colour and can be edited and removed.
// State 1 gives index 5 with the idle colour; state 3 stays at index 2, also idle. A null march
// keeps the restrictive defaults.
void Slg_Model::FleetSelect(const std::shared_ptr<FleetMarch>& march) {
  curFleet = march;
  ShowIndex(2);
  backColorProperty.set(kIdleColour);
  removeBackColorProperty.set("#D24D4D");
  CanEditProperty.set(false);
  if (!march) return;
  const std::int32_t state = march->curState();
  if (state == 0 || state == 2) backColorProperty.set(kStandByColour);
  if (state == 1) ShowIndex(5);
  ShowRemoveColonizeProperty.set(false);
  if (state == 0 && standsAtHome(*march)) {
    ShowIndex(1);
    // During a camp battle, fleets of the colonize list get index 1 but neither editing nor
    // removal here; attack fleets keep both.
    if (showSlgAtkFleet() || !Slg::instance().InCampBattle()) {
      CanEditProperty.set(true);
      ShowRemoveColonizeProperty.set(true);
    }
  }
  // The price is for the time still to go: totalTime 600 with pastTime 450 asks for the cost of
  // 150.
  ucoinProperty.set(Player::getTimeCost(static_cast<float>(march->totalTime()) - march->pastTime()));
}

bool Slg_Model::CanEditFleet(const std::shared_ptr<FleetMarch>& march) const {
  // The selected fleet is tested before the argument: states 1 and 3 bar editing even when the
  // record passed in is a different object. After that the march must start on an own cell that is
  // the base or a fortress.
  if (curFleet && (curFleet->curState() == 1 || curFleet->curState() == 3)) return false;
  if (!march) return false;
  const Slg& slg = Slg::instance();
  if (!slg.GridIsSelf(march->startKey())) return false;
  if (march->starX == slg.basePosition.m_x && march->starY == slg.basePosition.m_y) return true;
  return slg.slgFortress.contains(march->startKey()) || slg.Commonfortress.contains(march->startKey());
}

// ---- lists ------------------------------------------------------------------

void Slg_Model::RefreshAtkFleet() {
  if (!showSlgAtkFleet()) return;
  // Rows are refilled by position below, so an old selection could point at another fleet.
  // Selecting -1 reaches OnSelectAtk, which ignores negative indexes.
  curFleet.reset();
  atkFleet.SelectItem(-1);
  const Slg& slg = Slg::instance();
  std::size_t index = 0;
  for (const auto& [uid, march] : slg.slgAtkMarth) RefreshAtkFleetItem(march, index++, 2);
  // The server's count sizes nothing beyond the slots the war allows.
  const std::int64_t marches = static_cast<std::int64_t>(slg.slgAtkMarth.size());
  // Floored at 0 because std::clamp needs an upper bound no lower than its lower one, and there
  // can be more marches than MaxAttackFleet.
  const std::int64_t room = std::max<std::int64_t>(0, slg.MaxAttackFleet - marches);
  // With MaxAttackFleet 5, two marches and CanUseCount 2, room is 3 and free is 2, leaving one
  // place, which becomes the slot to buy. CanUseCount 9 is cut to 3 and leaves no such slot; a
  // negative count gives no free slots.
  const std::int64_t free = std::clamp<std::int64_t>(slg.CanUseCount, 0, room);
  for (std::int64_t i = 0; i < free; ++i) RefreshAtkFleetItem(nullptr, index++, 0);
  if (slg.MaxAttackFleet - free - marches >= 1) RefreshAtkFleetItem(nullptr, index++, 1);
  while (atkFleet.size() > index) atkFleet.removeAt(atkFleet.size() - 1);
  ShowIndex(-1);
}

// Existing entries are reloaded in place, which keeps their objects and message subscriptions. The
// caller passes consecutive indexes from 0, so an index past the end is the next free position and
// appending is right.
void Slg_Model::RefreshAtkFleetItem(std::shared_ptr<FleetMarch> march, std::size_t index, std::int32_t kind) {
  if (!march) march = emptyMarch(FleetMarch::kAttack);
  if (index < atkFleet.size()) {
    atkFleet.at(index)->Refresh(std::move(march), kind);
    return;
  }
  atkFleet.add(std::make_shared<SlgView_AtkItem>(std::move(march), kind));
}

void Slg_Model::RefreshSlgColon() {
  if (!showSlgColonFleet()) return;
  curFleet.reset();
  // Unlike the attack list, this one gets new entries each time. They start as neither full nor
  // retreating, until SLG_Refresh_Mineral_Rsp marks them again.
  colonFleetsLst.clear();
  const Slg& slg = Slg::instance();
  for (const auto& [uid, march] : slg.slgColonMarth) {
    if (march) colonFleetsLst.add(std::make_shared<SlgViewConItem>(march, 1));
  }
  // A camp battle allows no further add slot once colonize ships were added. Otherwise one slot
  // appears while there is room: two marches with MaxColonFleet 3 get one, three marches get none.
  const bool added = slg.InCampBattle() && slg.isAlreadyAddColonize;
  if (!added && static_cast<std::int64_t>(slg.slgColonMarth.size()) < slg.MaxColonFleet) {
    colonFleetsLst.add(std::make_shared<SlgViewConItem>(emptyMarch(FleetMarch::kColonize), 0));
  }
  ShowIndex(-1);
  Messenger::Broadcast(EGameEvent::E_RefreshSlgColonize);
}

// Updates the records behind existing entries without adding or removing any. In slg and
// playerColon modes it does nothing, so entries may hold older records until their list is opened
// and refreshed.
void Slg_Model::RefreshList() {
  const Slg& slg = Slg::instance();
  if (slgMode == SlgShowMode::slgAtk) {
    refreshMarches(atkFleet, slg.slgAtkMarth, 2);
  } else if (slgMode == SlgShowMode::slgColon) {
    refreshMarches(colonFleetsLst, slg.slgColonMarth, 1);
  }
}

template <class Item>
void Slg_Model::refreshMarches(plat::bind::ObservableList<Item>& list, const Slg::MarchMap& table, std::int32_t kind) {
  ShowIndex(2);
  // Raised on every march's change, with the list open: no copies of the list or the records.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::shared_ptr<Item> entry = list.at(i);
    // A reference into the entry, so the assignment below replaces the entry's own record. If the
    // table no longer has the uid, the entry keeps the record it had.
    std::shared_ptr<FleetMarch>& march = entry->fleetData;
    if (!march) continue;
    if (const std::shared_ptr<FleetMarch>* current = table.find(march->UseUid()); current && *current && *current != march) {
      march = *current;
    }
    // Selecting again moves curFleet to the current record and recomputes buttons and colours,
    // replacing the index 2 set above. The kind test keeps placeholder slots out, whose uid does
    // not identify a fleet.
    if (curFleet && curFleet->uid() == march->uid() && entry->ShowIndex() == kind) FleetSelect(march);
  }
}

// Both lists hold the same entries: colonLst for display, the shared one for SetColonFleet.
// Clearing only one would let a station that is no longer shown still be submitted, or the
// reverse.
void Slg_Model::ClearPlayerColon() {
  colonLst.clear();
  colonChoice->colonLst.clear();
}

void Slg_Model::StartRefreshMarchTime() {
  if (Slg_View* panel = view.get()) panel->StartRefreshMarchTime();
}

void Slg_Model::StopRefreshMarchTime() {
  if (Slg_View* panel = view.get()) panel->StopRefreshMarchTime();
}

// Writes the status text of every entry that has a march, in whichever list is visible. The attack
// list puts label and time on one line, the colonize list on two.
void Slg_Model::RefreshMarchWarTime() {
  const auto local = [](const char* key) { return plat::ui::Localization::Get(key); };
  if (showSlgAtkFleet()) {
    for (const auto& entry : atkFleet.items()) {
      const std::shared_ptr<FleetMarch>& march = entry->fleetData;
      if (!march) continue;
      std::string text;
      if (march->curState() == 1) {
        text = local("MARCH") + " " + Player::getTime(march->lastedTime());
      } else if (march->curState() == 3) {
        text = local("retreat") + " " + Player::getTime(static_cast<std::int32_t>(march->RepreatTime()));
      } else {
        text = local("StandBy");
      }
      entry->stauslabProperty.set(text);
    }
  }
  if (showSlgColonFleet()) {
    for (const auto& entry : colonFleetsLst.items()) {
      const std::shared_ptr<FleetMarch>& march = entry->fleetData;
      if (!march) continue;
      // Retreat is tested before the march state, so it hides whatever the state would show. When
      // the time reaches 0 this pass only clears the flag and leaves the text; the next pass
      // writes the normal status.
      if (entry->isColonizeFailBack) {
        if (march->RepreatTime() > 0.0f) {
          entry->stauslabProperty.set(local("retreat") + "\n" +
                                      Player::getTime(static_cast<std::int32_t>(march->RepreatTime())));
        } else {
          entry->isColonizeFailBack = false;
        }
      } else if (march->curState() == 1) {
        // State 1 is handled here because ShowState would write the label without the remaining
        // time.
        entry->stauslabProperty.set(local("MARCH") + "\n" + Player::getTime(march->lastedTime()));
      } else {
        entry->ShowState();
      }
    }
  }
}

// ---- choosing entries ---------------------------------------------------------

void Slg_Model::OnSelectAtk() {
  const int index = atkFleet.selectedIndex();
  if (index < 0) return;
  const std::shared_ptr<SlgView_AtkItem> entry = atkFleet.at(static_cast<std::size_t>(index));
  LastSelectAtkItem(entry);
  // Runs for slots as well, so choosing a free slot or one to buy makes its placeholder march
  // curFleet.
  FleetSelect(entry->fleetData);
  switch (entry->ShowIndex()) {
    case 0:
      if (SlgManager* m = mapService()) m->AddATK();
      break;
    case 1:
      // Coins are checked before the dialog opens; nothing is requested until buy runs on
      // confirmation.
      if (Player::CheckPlayerRes(PlayerResType::Coin, kBuySlotCoins)) {
        // The dialog may outlive the panel: the confirmation reaches a live model only.
        Corvane::UI::UITopManager::popDialog("buy_atk_fleet_count_now", {}, [self = handle()] {
          if (auto* model = static_cast<Slg_Model*>(self.get())) model->buy();
        });
      }
      break;
    case 2:
      if (entry->fleetData) {
        // Recorded on selection because EditAtk later sets only ifslg and leaves this uid as it
        // is.
        FormationEditTarget::slgFleetUID = entry->fleetData->UseUid();
        MoveToView(entry->fleetData, marchModelObject(*entry->fleetData));
      }
      break;
    default:
      break;
  }
}

void Slg_Model::buy() {
  // The selection may have gone while the dialog was open, since RefreshAtkFleet clears it. In
  // that case the player is asked to retry and no purchase is sent.
  const std::shared_ptr<SlgView_AtkItem> selected = atkFleet.selectedItem();
  if (!selected) {
    warn("Tip_BuyAtkCount_Retry");
    return;
  }
  if (SlgManager* m = mapService()) m->BUYATKCOUNT();
  UIEffectManager::ShowFinishNowAt(selected->itemObject.get());
}

void Slg_Model::OnSelectColon() {
  const int index = colonFleetsLst.selectedIndex();
  if (index < 0) return;
  const std::shared_ptr<SlgViewConItem> entry = colonFleetsLst.at(static_cast<std::size_t>(index));
  FleetSelect(entry->fleetData);
  entry->ifselect(true);
  if (entry->ShowIndex() == 0) {
    if (Slg::instance().In3V3()) {
      // In a 3v3 match the add slot leads to the guide page instead of the station choice, and the
      // handler ends before the selection broadcast.
      if (MatchView* view = matchView().For("CreateGuidePage")) view->CreateGuidePage(9);
      return;
    }
    ShowPlayerColon();
  }
  // The colonize list has no remembered previous entry, so the highlight is made exclusive by
  // un-selecting all the others.
  for (const auto& other : colonFleetsLst.items()) {
    if (other != entry) other->ifselect(false);
  }
  if (entry->ShowIndex() == 1 && entry->fleetData) MoveToView(entry->fleetData, marchModelObject(*entry->fleetData));
  Messenger::Broadcast(EGameEvent::E_OnSelect_SLGColon);
}

// ---- moving the view --------------------------------------------------------

void Slg_Model::MoveToView(const std::shared_ptr<FleetMarch>& march, plat::GameObject* modelObject) {
  Slg_View* panel = view.get();
  plat::GameObject* ring = panel ? panel->selectFleetCircle.get() : nullptr;
  // The ring is first given no model, so a march without one does not leave it following the fleet
  // chosen before. It is attached again below once a model is known.
  map_panel::followMarch(ring, march, nullptr);
  if (!modelObject) return;
  const plat::Vector3 at = modelObject->transform().position();
  // Height is dropped so the camera is aimed at the ground plane, whatever the model's own height.
  map_panel::moveCamera({at.x, 0.0f, at.z});
  if (ring) {
    ring->SetActive(true);
    map_panel::followMarch(ring, march, modelObject);
  }
}

void Slg_Model::GotoPos(std::int32_t x, std::int32_t y) {
  const Slg& slg = Slg::instance();
  // Both limits are inclusive: with MaxX() at 100, x = 100 is accepted and 101 warns. The test
  // comes before the board is asked for a cell centre, because positions also arrive from shared
  // messages.
  if (x < 0 || y < 0 || x > slg.MaxX() || y > slg.MaxY) {
    warn("超出");
    return;
  }
  SlgGrid* board = SlgGrid::instance();
  if (!board) return;
  plat::Vector3 centre = board->GetCellCenter(x, y);
  centre.y = 0.0f;
  map_panel::moveCamera(centre);
  board->SelectPlane(centre);
}

// ---- commands ---------------------------------------------------------------

void Slg_Model::ShowAttacker() {
  // Works as a toggle: a second press closes the attack list and returns to slg. Send_Exit_Slg
  // relies on this to close it.
  if (showSlgAtkFleet()) {
    ChangeMode(SlgShowMode::slg);
    return;
  }
  ChangeMode(SlgShowMode::slgAtk);
  if (Slg_View* panel = view.get(); panel && panel->atkGrid) panel->atkGrid->Reposition();
}

void Slg_Model::ShowColon() {
  // While the player has this mission and the fleet area is open, a press neither closes nor
  // switches the list. The broadcast at the end still goes out.
  const bool guided = Player::player && Player::player->ContainsMission(kShowColonMission) && ifShowFleet();
  if (!guided) {
    Notice1Property.set(false);
    if (showSlgColonFleet()) {
      ChangeMode(SlgShowMode::slg);
    } else {
      ChangeMode(SlgShowMode::slgColon);
      if (Slg_View* panel = view.get(); panel && panel->slgColonGrid) panel->slgColonGrid->Reposition();
    }
  }
  Messenger::Broadcast(EGameEvent::E_Onclick_ColoFleet);
}

void Slg_Model::ShowPlayerColon() {
  ClearPlayerColon();
  const bool camp = Slg::instance().InCampBattle();
  if (Player::player) {
    for (const auto& station : Player::player->ColonizeStationList()) {
      if (!station) continue;
      const bool free = station->state == Player::CS_FREE;
      // Stations in state CS_FREE qualify in every war. In a camp battle those defending home or
      // in the ranking qualify too.
      if (!free && !(camp && (station->InDefendHome() || station->InRanking()))) continue;
      auto entry = std::make_shared<ColonData>(station, colonChoice);
      colonChoice->colonLst.push_back(entry);
      colonLst.add(std::move(entry));
    }
  }
  if (colonLst.empty()) {
    warn("no_colonies_can_be_added_C");
  } else {
    // SetColonFleet needs a curFleet outside camp battles, so the first colonize entry provides
    // one, possibly just the placeholder of the add slot. With no eligible station the mode stays
    // as it was, but the broadcast below is still sent.
    curFleet = colonFleetsLst.empty() ? nullptr : colonFleetsLst.at(0)->fleetData;
    ChangeMode(SlgShowMode::playerColon);
    if (Slg_View* panel = view.get(); panel && panel->playerColon) panel->playerColon->Reposition();
  }
  Messenger::Broadcast(EGameEvent::E_Onclick_AddSlgColo);
}

void Slg_Model::SetColonFleet() {
  if (Slg::instance().InCampBattle()) {
    // A camp battle takes several stations at once, and the choice is read when the player
    // confirms, not when the dialog opens. The weak pointer makes a late confirmation do nothing
    // once the choice is gone. Entries with id 0 are skipped.
    std::weak_ptr<ColonList> choice = colonChoice;
    Corvane::UI::UITopManager::popDialog("Tip_AddColonizeInCampBattle", {}, [choice] {
      const auto held = choice.lock();
      if (!held) return;
      std::vector<std::int32_t> uids;
      for (const auto& entry : held->colonLst) {
        if (entry && entry->ifselect() && entry->colonIDProperty.get() != 0) uids.push_back(entry->colonIDProperty.get());
      }
      SlgCampBattleManager::AddColonize(uids);
    });
  } else if (const std::shared_ptr<ColonData> chosen = curColon(); curFleet && chosen) {
    if (SlgManager* m = mapService()) m->AddColon(chosen->colonIDProperty.get());
  } else {
    // No chosen march, or the chosen station left the map while the choice was open.
    warn("there_is_no_editable_fleet_C");
  }
  playSound("SE_Button");
}

void Slg_Model::PlayerCancel() {
  // Dropped before going back, so a cancelled station cannot be taken as the choice later.
  colonChoice->curColon.reset();
  ChangeMode(SlgShowMode::slgColon);
  playSound("SE_Cancel");
}

void Slg_Model::EditColon() {
  if (!curFleet) {
    warn("cannot_fix_fleet");
    return;
  }
  // A march without slgColonize, such as a placeholder, has no ship to edit and leads to the
  // station choice instead.
  if (curFleet->slgColonize) {
    const std::int32_t uid = curFleet->UseUid();
    // FleetSelect does not set CanEdit for the colonize list in a camp battle, hence the second
    // test. Other fleets that cannot be edited open DefendEdit, with the editor flag set before
    // the screen is entered.
    if (CanEditProperty.get() || Slg::instance().InCampBattle()) {
      enter(UiTag::ColonizeFactory, {uid});
    } else {
      BattleManager::isShowColoEditor = true;
      enter(UiTag::DefendEdit, {uid, 0, true});
    }
  } else {
    ShowPlayerColon();
  }
  playSound("SE_Button");
}

void Slg_Model::EditAtk() {
  if (atkFleet.size() < 2) return;
  if (!curFleet) {
    warn("cannot_fix_fleet");
    return;
  }
  FormationEditTarget::ifslg = true;
  // Looks the fleet up in Slg again, so editability is judged on the current record. If the fleet
  // is gone, no screen opens.
  if (const std::shared_ptr<FleetMarch> march = Slg::instance().GetAtkFleetMarch(curFleet->uid())) {
    enter(UiTag::Formation, {CanEditFleet(march), curFleet->UseUid()});
  }
  playSound("SE_Button");
}

void Slg_Model::RemoveFleet() {
  if (!curFleet) return;
  // Only sends the request; the entry stays until SLG_REMOVEFLEET_RSP refreshes the list.
  if (SlgManager* m = mapService()) m->RemoveFleet(curFleet->UseUid(), curFleet->ftype());
  playSound("SE_Cancel");
}

void Slg_Model::GoHome() {
  if (!curFleet) {
    warn("cannot_fix_fleet");
    return;
  }
  // The colour reflects the state at selection time, while curState is read now. Testing both also
  // stops a fleet that set off after it was selected.
  if (backColorProperty.get() == kIdleColour || curFleet->curState() == 1) return;
  plat::GameObject* model = marchModelObject(*curFleet);
  MapUnit* unit = model ? model->GetComponent<MapUnit>() : nullptr;
  // A missing map model is logged but does not stop the order: the request goes out with a null
  // playDown. Otherwise the pointer refers to a member of the unit and is valid only while that
  // unit lives.
  if (!unit) plat::log::error("no such key:" + std::to_string(curFleet->UseUid()));
  const GridPostion& base = Slg::instance().basePosition;
  if (SlgManager* m = mapService()) {
    m->SendMarchReq(curFleet->ftype(), curFleet->uid(), curFleet->starX, curFleet->starY, base.m_x, base.m_y,
                    unit ? &unit->playDown : nullptr);
  }
  playSound("SE_Button");
  StartRefreshMarchTime();
}

void Slg_Model::BackLast() {
  if (!curFleet || curFleet->curState() != 1) return;
  if (SlgManager* m = mapService()) m->SendMarchBackReq(curFleet->ftype(), curFleet->uid());
}

void Slg_Model::StationClick() {
  const GridPostion& base = Slg::instance().basePosition;
  if (SlgGrid* board = SlgGrid::instance()) map_panel::moveCamera(board->GetCellCenter(base));
  playSound("SE_Button");
}

void Slg_Model::CorpsBtnClick() {
  enter(UiTag::Corps);
  playSound("SE_Button");
}

void Slg_Model::ClickSmallMap() { enter(UiTag::SlgSmallMap); }

void Slg_Model::GoReport() {
  Notice2Property.set(false);
  enter(UiTag::SlgInfo);
}

void Slg_Model::GoToBuildingView() {
  BuildingManager::currentBuilding.reset();
  enter(UiTag::Building);
}

void Slg_Model::Show3V3Ships() {
  // A view that is still alive is shown again instead of loading a second one.
  if (Corvane::UI::UIInterface* kept = shipsView.get()) {
    kept->show({});
    return;
  }
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  shipsView = panels->LoadOtherView<Corvane::UI::UIInterface>(
      Corvane::UI::UiTagName(UiTag::POP_Matching3v3Ships), Corvane::UI::UIArgs{});
}

void Slg_Model::Share() {
  // Goes on before the share is created and off again when E_ScreenShoot_Suc arrives.
  HideUIProperty.set(true);
  Messenger::Broadcast(EGameEvent::E_Onclick_Share);
  if (Slg_View* panel = view.get()) JShareManager::CreateShare({&panel->gameObject()});
}

void Slg_Model::EnergyBtnClick() {
  Slg_View* panel = view.get();
  plat::ui::Tweener* tween = panel ? panel->tweenEnergy.get() : nullptr;
  // showEnergy is true while the energy panel is open. Reverse play opens it and forward play
  // closes it, and only opening asks for new data. The flag flips even without a tween.
  if (showEnergy) {
    if (tween) tween->PlayForward();
    showEnergy = false;
    return;
  }
  if (SlgManager* m = mapService()) m->GetEnergy();
  if (tween) tween->PlayReverse();
  showEnergy = true;
}

// ---- listeners --------------------------------------------------------------

void Slg_Model::AddListener() {
  // Calling this twice would otherwise make every message arrive twice. The subscriptions live in
  // listeners_, and clearing that list ends them.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, std::move(listener))); };
  add(EGameEvent::E_SLG_SETFLEET_RSP, Listener<bool>(this, "SETFLEET_RSP", [this](bool ok) { SLG_SETFLEET_RSP(ok); }));
  add(EGameEvent::E_SLG_REMOVEFLEET_RSP,
      Listener<std::int32_t>(this, "REMOVEFLEET_RSP", [this](std::int32_t kind) { SLG_REMOVEFLEET_RSP(kind); }));
  add(EGameEvent::E_SLG_REFRESH_UIMARK, Listener<>(this, "REFRESH_UIMARK", [this] {
        if (Slg_View* panel = view.get()) panel->RefreshMarks();
      }));
  add(EGameEvent::E_SLG_Refresh_Mineral_Rsp,
      Listener<Proto::LOGIC_CLIENT_GET_COLLECTION_INFO>(
          this, "Mineral_Rsp", [this](const Proto::LOGIC_CLIENT_GET_COLLECTION_INFO& info) { SLG_Refresh_Mineral_Rsp(info); }));
  add(EGameEvent::E_Get_Slg_Notice, Listener<std::int32_t>(this, "Slg_Notice", [this](std::int32_t type) { Get_Slg_Notice(type); }));
  add(EGameEvent::E_SLG_REFRESH_LIST, Listener<>(this, "REFRESH_LIST", [this] { RefreshList(); }));
  add(EGameEvent::E_SOLO_ENERGY_CHANGE,
      Listener<std::int32_t>(this, "ENERGY_CHANGE", [this](std::int32_t energy) { SOLO_ENERGY_CHANGE(energy); }));
  using SoloCollection = std::shared_ptr<const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO>;
  add(EGameEvent::E_Solo_Energy_Refresh, Listener<SoloCollection>(this, "Energy_Refresh", [this](const SoloCollection& info) {
        if (info) Solo_Energy_Refresh(*info);
      }));
  add(EGameEvent::E_SlgFleetUi_Show, Listener<bool>(this, "FleetUi_Show", [this](bool show) { SlgFleetUi_Show(show); }));
  add(EGameEvent::E_SLG_REFRESHFLEET_RSP, Listener<>(this, "REFRESHFLEET_RSP", [this] { RefreshAtkFleet(); }));
  add(EGameEvent::E_SLG_GOTO_SHARE_POS,
      Listener<std::int32_t, std::int32_t>(this, "SHARE_POS", [this](std::int32_t x, std::int32_t y) { GotoPos(x, y); }));
  add(EGameEvent::E_ScreenShoot_Suc, Listener<Screenshot>(this, "ScreenShoot", [this](const Screenshot&) { HideUIProperty.set(false); }));
  add(EGameEvent::E_Send_Exit_Slg, Listener<>(this, "Exit_Slg", [this] { Send_Exit_Slg(); }));
}

void Slg_Model::RemoveListener() { listeners_.clear(); }

void Slg_Model::SLG_SETFLEET_RSP(bool success) {
  if (!success) return;
  // ChangeMode would return at once if the colonize list were already open; None forces the full
  // switch and so a rebuilt list. A failed reply changes nothing.
  slgMode = SlgShowMode::None;
  ChangeMode(SlgShowMode::slgColon);
}

void Slg_Model::SLG_REMOVEFLEET_RSP(std::int32_t kind) {
  if (kind == FleetMarch::kAttack) {
    curFleet.reset();
    // Counts the freed slot at once. With MaxAttackFleet 3, two marches left and CanUseCount still
    // 0, the third place would show as one to buy; with 1 it shows as free. The count is then
    // requested again.
    Slg::instance().CanUseCount += 1;
    RefreshAtkFleet();
    if (SlgManager* m = mapService()) m->GETATKCOUNT();
  } else if (kind == FleetMarch::kColonize) {
    colonChoice->curColon.reset();
    RefreshSlgColon();
  }
}

void Slg_Model::SLG_Refresh_Mineral_Rsp(const Proto::LOGIC_CLIENT_GET_COLLECTION_INFO& info) {
  for (const Proto::SlgMarchCollectionInfo& record : info.collectioninfo()) {
    for (const auto& entry : colonFleetsLst.items()) {
      const std::shared_ptr<FleetMarch>& march = entry->fleetData;
      // Records are matched to entries by uid, so one whose fleet is not in the list is ignored,
      // and entries without a record keep their values.
      if (!march || march->UseUid() != record.uid()) continue;
      // An empty hold capacity shows an empty share rather than a division by zero.
      const float share = record.resource_capacity() > 0
                              ? static_cast<float>(record.resource_count()) / static_cast<float>(record.resource_capacity())
                              : 0.0f;
      // Full means exactly equal: 500 of 500 gives 1.0, while 499 of 500 gives 0.998 and is not
      // full. The text shows the share as a percentage, so 250 of 1000 reads 25%.
      entry->IsFull(share == 1.0f);
      entry->MineralCountProperty.set(plat::text::Format("{0} [ {1} ]", NumberTexts::GEtNumberAbbreviationToWan(record.resource_count()),
                                                         plat::text::Format("{0:N0}%", share * 100.0f)));
      // Below 1 there is no retreat, and both flag and time are cleared. From 1 up, the flag makes
      // RefreshMarchWarTime show the retreat time instead of the state, and the time is set before
      // its handler is added.
      if (record.retreat_time() < 1) {
        entry->isColonizeFailBack = false;
        march->RepreatTime(0.0f);
      } else {
        entry->isColonizeFailBack = true;
        march->RepreatTime(static_cast<float>(record.retreat_time()));
        march->AddRepreatTimeHandler(true);
      }
    }
  }
}

void Slg_Model::Get_Slg_Notice(std::int32_t type) {
  if (type == 2) Notice2Property.set(true);
  if (type == 1) Notice1Property.set(true);
}

void Slg_Model::SOLO_ENERGY_CHANGE(std::int32_t energy) {
  EnergyCountProperty.set(NumberTexts::GetNumberAbbreviation(energy));
}

void Slg_Model::Solo_Energy_Refresh(const Proto::LOGIC_CLIENT_GET_SOLO_COLLECTION_INFO& info) {
  baseEnergyProperty.set(map_panel::wholePart(info.base_collect_speed()));
  EnergyList.clear();
  for (const Proto::SlgMarchCollectionInfo& record : info.collectioninfo()) EnergyList.add(std::make_shared<SoloEnergyItem>(record));
}

void Slg_Model::SlgFleetUi_Show(bool show) {
  // Chat and the dispatch panel exclude each other. The board's selection is hidden in both
  // directions, on opening and on closing.
  showChat(!show);
  ShowSlgFleetUI(show);
  if (SlgGrid* board = SlgGrid::instance()) board->HideSelect(true);
}

void Slg_Model::Send_Exit_Slg() {
  // Leaving goes one layer at a time: an open list is closed through its toggle and the map stays.
  // In playerColon mode the area is open but both list flags are false, so the request has no
  // effect. The exit is confirmed only with the fleet area closed and the dispatch panel hidden.
  if (ifShowFleet()) {
    if (showSlgColonFleet()) {
      ShowColon();
    } else if (showSlgAtkFleet()) {
      ShowAttacker();
    }
    return;
  }
  if (!ShowSlgFleetUI()) Messenger::Broadcast(EGameEvent::E_Send_Exit_Slg_RSP, true);
}
