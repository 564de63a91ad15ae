/*
 * Shows one build plan as a card with its ship slots and its total population and metal, and
 * carries out the card's edit and make buttons. Refresh takes a plan, and RefreshShipList derives
 * the slots and totals from it after each change. Editing works on the plan itself, so Edit first
 * records the entries and ReduceListData can put them back. Make saves the plan while it is being
 * edited and otherwise asks for its production.
 */
#include "base/shipyard/plans/ProgramItem.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kRedTotal = "[ff4646]{0}[-]";
constexpr const char* kGreyTotal = "[dcdcdc]{0}[-]";

std::int32_t saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The player's owned row of that type, or none (also for a type outside 8 bits).
std::shared_ptr<Ship> ownedShip(std::int32_t type) {
  // The range is tested before the cast because narrowing would turn a type such as 260 into 4 and
  // find the wrong ship.
  ShipFactoryManager* ships = ShipFactoryManager::Find();
  if (!ships || !ships->Ships() || type < INT8_MIN || type > INT8_MAX) return nullptr;
  auto it = ships->Ships()->find(static_cast<std::int8_t>(type));
  return it == ships->Ships()->end() ? nullptr : it->second;
}

// The 64-bit result keeps the sum with a plan's saturated need from overflowing in
// RefreshShipList.
std::int64_t populationInUse() {
  ShipFactoryManager* ships = ShipFactoryManager::Find();
  return ships ? ships->getCurrentShipCap() : 0;
}

std::int32_t maxShipCap() { return Player::player ? Player::player->getMaxShipCap() : 0; }
std::int32_t heldMetal() { return Player::player ? Player::player->Metal() : 0; }

}  // namespace

ProgramItem::ProgramItem(const ShipFactoryPrograms::PlanPtr& plan) {
  registerProperty("Toggle", toggle_);
  registerProperty("ShowEdit", showEdit_);
  registerProperty("ShowEditBtn", ShowEditBtnProperty);
  registerProperty("MakeBtnText", MakeBtnTextProperty);
  registerProperty("MakeBtnColor", MakeBtnColorProperty);
  registerProperty("Name", NameProperty);
  registerProperty("NeedPopulation", NeedPopulationProperty);
  registerProperty("NeedMetalValue", NeedMetalValueProperty);
  registerCollection("ShipList", ShipList);
  registerCommand("Edit", [this] { Edit(); });
  registerCommand("Make", [this] { Make(); });
  Refresh(plan);
}

void ProgramItem::Toggle(bool value) {
  MakeBtnColorProperty.set(value ? "B88D29" : "2F3132");
  // The selected card's collider is switched off. There is no collider until ItemObjectInit has
  // run, which then applies the current state.
  if (boxCollider) boxCollider->setEnabled(!value);
  toggle_.set(value);
}

void ProgramItem::ShowEdit(bool value) {
  MakeBtnColorProperty.set(value ? "3A8340" : "B88D29");
  MakeBtnTextProperty.set(plat::ui::Localization::Get(value ? "Login_submit" : "Make"));
  // The slots keep their own copy of the edit state, so it has to be passed on to each one.
  for (std::size_t i = 0; i < ShipList.size(); ++i) ShipList.at(i)->ShowEditProperty.set(value);
  showEdit_.set(value);
}

void ProgramItem::Refresh(const ShipFactoryPrograms::PlanPtr& plan) {
  if (!plan) return;
  m_data = plan;
  ShowEditBtnProperty.set(!plan->recommended_solution());
  NameProperty.set(plan->name());
  Toggle(false);
  // An edit in progress ends here without ReduceListData, so entries recorded from the earlier
  // plan are not written into the new one.
  ShowEdit(false);
  RefreshShipList();
}

// Empties the slots and reuses them when their number is right. Otherwise they are built anew and
// take over the card's edit state, because ShowEdit only reached the slots that existed when it
// ran.
void ProgramItem::InitShipList() {
  if (ShipList.size() == kSlots) {
    for (std::size_t i = 0; i < kSlots; ++i) ShipList.at(i)->Refresh(nullptr, 0, static_cast<std::int32_t>(i));
    return;
  }
  ShipList.clear();
  for (std::size_t i = 0; i < kSlots; ++i) {
    auto slot = std::make_shared<ProgramShipItem>(nullptr, 0, static_cast<std::int32_t>(i));
    slot->ShowEditProperty.set(ShowEdit());
    ShipList.add(slot);
  }
}

// Fills the slots from the plan and adds up its needs. Entries whose ship the player has no row
// for take no slot and add nothing: with types 1, 2 and 3 and no row for 2, type 1 goes to slot 0
// and type 3 to slot 1. The slot number is also written into the plan's entry.
void ProgramItem::RefreshShipList() {
  InitShipList();
  std::int64_t population = 0;
  std::int64_t metal = 0;
  std::size_t slot = 0;
  if (m_data) {
    for (Proto::formation& entry : *m_data->mutable_formation()) {
      if (slot >= ShipList.size()) break;
      std::shared_ptr<Ship> ship = ownedShip(entry.ship_type());
      if (!ship) continue;
      entry.set_index(static_cast<std::int32_t>(slot));
      ShipList.at(slot)->Refresh(ship, entry.count(), static_cast<std::int32_t>(slot));
      ++slot;
      // Summed in 64 bits and saturated after the loop, since a large count times the need can
      // pass 32 bits.
      population += static_cast<std::int64_t>(ship->needPop) * entry.count();
      metal += static_cast<std::int64_t>(ship->NeedMetal()) * entry.count();
    }
  }
  needPopulation = saturated(population);
  needMetalValue = saturated(metal);
  // Ships already in use count here: 900 in use plus 120 needed against a cap of 1000 turns the
  // total red, while exactly 1000 stays grey.
  const bool overCap = populationInUse() + needPopulation > maxShipCap();
  NeedPopulationProperty.set(fmt::format(fmt::runtime(overCap ? kRedTotal : kGreyTotal), needPopulation));
  const bool short_ = heldMetal() < needMetalValue;
  NeedMetalValueProperty.set(fmt::format(fmt::runtime(short_ ? kRedTotal : kGreyTotal), needMetalValue));
}

void ProgramItem::RecordListData() {
  initFormations.clear();
  if (!m_data) return;
  initFormations.assign(m_data->formation().begin(), m_data->formation().end());
}

// Leaves edit mode and replaces the plan's entries with the recorded ones. It relies on
// RecordListData having run for this plan, which Edit does on entering edit mode.
void ProgramItem::ReduceListData() {
  ShowEdit(false);
  if (m_data) {
    m_data->clear_formation();
    for (const Proto::formation& entry : initFormations) *m_data->add_formation() = entry;
  }
  RefreshShipList();
}

void ProgramItem::Edit() {
  if (!m_data) return;
  if (m_data->recommended_solution()) {
    Corvane::UI::UITopManager::popWarning("Recommended_Plan_Cannot_Be_Changed");
    return;
  }
  ShowEdit(true);
  // The entries are copied before the player can change any; switching edit mode on alters only
  // how the card looks.
  RecordListData();
}

void ProgramItem::Make() {
  if (!m_data) return;
  if (ShowEdit()) {
    // Saving compares the plan alone with the cap, without the ships in use. With a cap of 1000,
    // 500 in use and a need of 800, the total is red but the plan can still be saved.
    if (needPopulation > maxShipCap()) {
      Corvane::UI::UITopManager::popWarning("Out_of_max");
      return;
    }
    ShipFactoryPrograms::SendSaveFormation(m_data->num(), *m_data);
    // With edit mode off, leaving the card no longer calls ReduceListData, so the saved entries
    // stay.
    ShowEdit(false);
    return;
  }
  const std::int32_t metal = heldMetal();
  const std::int32_t metalCap = Player::player ? Player::player->getMetalCap() : 0;
  // The offer to buy metal appears only while the store has room. With a need of 5000 and a cap of
  // 3000, holding 2000 offers the missing 3000, but holding 3000 sends the request and leaves the
  // answer to the server.
  if (metal < needMetalValue && metal < metalCap) {
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) {
      view->PopCoinBuyRes(0, saturated(static_cast<std::int64_t>(needMetalValue) - metal));
    }
    return;
  }
  // A recommended plan is passed along with its contents, any other by its number alone.
  ShipFactoryPrograms::OnPointProduceFormation(m_data->num(), m_data->recommended_solution() ? m_data.get() : nullptr);
  Messenger::Broadcast(EGameEvent::E_ONE_POINT_PRODUCE_FORMATION);
  // Gives the pop-up the number of the plan to select when the list is next refreshed.
  Messenger::Broadcast(EGameEvent::E_SELECTEDNUM, m_data->num());
}

void ProgramItem::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  boxCollider = plat::Ref<plat::ui::Collider>(object.GetComponent<plat::ui::Collider>());
  // The constructor sets the toggle before any collider is attached, so the state is applied again
  // here.
  if (boxCollider) boxCollider->setEnabled(!Toggle());
}
