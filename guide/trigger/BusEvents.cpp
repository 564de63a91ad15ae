/*
 * Turns broadcasts on the game's message bus into guide trigger firings. An event object
 * subscribes its handler in init and unsubscribes in Release; in between, a broadcast reaches the
 * handler, which compares the payload with the object's stored fields and, on a match, calls
 * callEvent to walk the hooked triggers. The mission, main-ready and tap handlers compare nothing
 * and fire at once. RegisterBusEvents ties the kind numbers to the classes, so it has to run
 * before events are created by kind.
 */
#include "guide/trigger/BusEvents.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// The wildcard is tested on all 32 bits before narrowing and passes even a null building; a
// non-zero wanted needs a real one. Narrowing keeps the low 8 bits: wanted 257 matches type 1, and
// 256 becomes 0, which matches type 0 and not every building.
bool typeMatches(std::int32_t wanted, const std::shared_ptr<Building>& building) {
  return wanted == 0 || (building && building->type == static_cast<std::int8_t>(wanted));
}

std::string anyOr(std::int32_t value) { return value == 0 ? std::string("any") : std::to_string(value); }

}  // namespace

void WhenSelectBuilding::init() { Messenger::AddListener(EGameEvent::E_buildSelectEvent, this, &WhenSelectBuilding::selected); }
void WhenSelectBuilding::Release() {
  Messenger::RemoveListener(EGameEvent::E_buildSelectEvent, this, &WhenSelectBuilding::selected);
}
void WhenSelectBuilding::selected(std::shared_ptr<Building> building) {
  // Kept as the last step: the firing may run actions that remove this event, so no member is
  // touched after it returns.
  if (typeMatches(buildingType, building)) callEvent();
}
std::string WhenSelectBuilding::ToString() const { return "[WhenSelectBuilding(" + anyOr(buildingType) + ")]"; }
const plat::refl::Fields<WhenSelectBuilding>& WhenSelectBuilding::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenSelectBuilding>("WhenSelectBuilding").field("buildingType", &WhenSelectBuilding::buildingType);
  return f;
}

void WhenEnterUI::init() { Messenger::AddListener(EGameEvent::E_UiSwitch_EnterUI, this, &WhenEnterUI::entered); }
void WhenEnterUI::Release() { Messenger::RemoveListener(EGameEvent::E_UiSwitch_EnterUI, this, &WhenEnterUI::entered); }
// The tags must be equal, with no wildcard: an event left at None answers a broadcast of None, not
// every panel.
void WhenEnterUI::entered(UiTag tag) {
  if (tag == ui) callEvent();
}
std::string WhenEnterUI::ToString() const {
  return "[WhenEnterUI:" + Corvane::UI::UiTagName(ui) + "]";
}
const plat::refl::Fields<WhenEnterUI>& WhenEnterUI::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenEnterUI>("WhenEnterUI").field("ui", &WhenEnterUI::ui);
  return f;
}

void WhenMissionRefresh::init() { Messenger::AddListener(EGameEvent::E_missionsChange, this, &WhenMissionRefresh::changed); }
void WhenMissionRefresh::Release() {
  Messenger::RemoveListener(EGameEvent::E_missionsChange, this, &WhenMissionRefresh::changed);
}
void WhenMissionRefresh::changed(std::shared_ptr<Player::MissionMap>) { callEvent(); }
const plat::refl::Fields<WhenMissionRefresh>& WhenMissionRefresh::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenMissionRefresh>("WhenMissionRefresh");
  return f;
}

void WhenClickBuilding::init() { Messenger::AddListener(EGameEvent::E_clickbuildingEvent, this, &WhenClickBuilding::clicked); }
void WhenClickBuilding::Release() {
  Messenger::RemoveListener(EGameEvent::E_clickbuildingEvent, this, &WhenClickBuilding::clicked);
}
void WhenClickBuilding::clicked(std::shared_ptr<Building> building) {
  if (typeMatches(buildingType, building)) callEvent();
}
std::string WhenClickBuilding::ToString() const { return "[WhenclickBuilding(" + anyOr(buildingType) + ")]"; }
const plat::refl::Fields<WhenClickBuilding>& WhenClickBuilding::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenClickBuilding>("WhenClickBuilding").field("buildingType", &WhenClickBuilding::buildingType);
  return f;
}

void WhenMainReady::init() { Messenger::AddListener(EGameEvent::E_WhenMainReady, this, &WhenMainReady::ready); }
void WhenMainReady::Release() { Messenger::RemoveListener(EGameEvent::E_WhenMainReady, this, &WhenMainReady::ready); }
void WhenMainReady::ready() { callEvent(); }
const plat::refl::Fields<WhenMainReady>& WhenMainReady::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenMainReady>("WhenMainReady");
  return f;
}

// Hears the same bus event as WhenEnterUI, so one panel switch can fire events of both classes.
void WhenBackUI::init() { Messenger::AddListener(EGameEvent::E_UiSwitch_EnterUI, this, &WhenBackUI::entered); }
void WhenBackUI::Release() { Messenger::RemoveListener(EGameEvent::E_UiSwitch_EnterUI, this, &WhenBackUI::entered); }
void WhenBackUI::entered(UiTag tag) {
  const Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  // The broadcast carries just the entered panel's tag, so the one left is read from the manager,
  // which must have set prevTag before it broadcasts. Both tags have to match, and without a
  // manager nothing fires.
  if (manager && manager->prevTag == preUi && tag == toUi) callEvent();
}
std::string WhenBackUI::ToString() const {
  return fmt::format("[WhenBackUI:PreUI{}  ToUI{}", Corvane::UI::UiTagName(preUi), Corvane::UI::UiTagName(toUi));
}
const plat::refl::Fields<WhenBackUI>& WhenBackUI::fields() {
  static const auto f =
      Corvane::Trigger::EventFactory::FieldsOf<WhenBackUI>("WhenBackUI").field("toUi", &WhenBackUI::toUi).field("preUi", &WhenBackUI::preUi);
  return f;
}

void WhenTapToContinue::init() { Messenger::AddListener(EGameEvent::E_TapToContinue, this, &WhenTapToContinue::tapped); }
void WhenTapToContinue::Release() {
  Messenger::RemoveListener(EGameEvent::E_TapToContinue, this, &WhenTapToContinue::tapped);
}
// Fires without testing sid, so events that differ in sid alone answer the same tap.
void WhenTapToContinue::tapped() { callEvent(); }
const plat::refl::Fields<WhenTapToContinue>& WhenTapToContinue::fields() {
  static const auto f = Corvane::Trigger::EventFactory::FieldsOf<WhenTapToContinue>("WhenTapToContinue").field("sid", &WhenTapToContinue::sid);
  return f;
}

// A new event class needs its own line here, with a kTag that no other event uses, or loadEvent
// cannot create it from its kind.
void RegisterBusEvents() {
  using Corvane::Trigger::EventFactory;
  EventFactory::Register<WhenSelectBuilding>(WhenSelectBuilding::kTag);
  EventFactory::Register<WhenEnterUI>(WhenEnterUI::kTag);
  EventFactory::Register<WhenMissionRefresh>(WhenMissionRefresh::kTag);
  EventFactory::Register<WhenClickBuilding>(WhenClickBuilding::kTag);
  EventFactory::Register<WhenMainReady>(WhenMainReady::kTag);
  EventFactory::Register<WhenBackUI>(WhenBackUI::kTag);
  EventFactory::Register<WhenTapToContinue>(WhenTapToContinue::kTag);
}
