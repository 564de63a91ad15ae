// The ship toward the player: target line and range rings, the editor's property labels,
// the tap (defence editor or focus fire) and the rules for being found and chosen.
#include <string>

#include <fmt/format.h>

#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/effects/LocationMark.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FleetServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/MessageTable.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Localization.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/binding/ExtensionMethods.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

// Attribute 15 of a blueprint: the attack-range bonus.
constexpr std::int16_t kRangeAttribute = 15;
// The demangled class of the orbit camera's view settings, which battle cannot name.
constexpr std::string_view kAdapterClass = "Corvane::Camera::TBOrbitAdapter";

// Matches the exact class name at run time, so a renamed or derived adapter class is silently
// passed over. The hits are gathered in a list of their own, which lets callers destroy them while
// walking it.
std::vector<plat::Behaviour*> cameraAdapters(plat::GameObject& object) {
  std::vector<plat::Behaviour*> found;
  for (plat::Behaviour* behaviour : object.GetComponents<plat::Behaviour>()) {
    if (behaviour->type().name == kAdapterClass) found.push_back(behaviour);
  }
  return found;
}

// The ring's radius, on its range-ring component.
void markRadius(plat::GameObject& mark, float radius) {
  if (auto* ring = mark.GetComponent<LocationMark>()) ring->Radius(radius);
}

}  // namespace

// A missing row, missing blueprint data and a missing attribute all give 0, so callers add the
// result without a check.
float ShipBehaviour::RangeBonus() const {
  const Ship* row = ship();
  if (!row || !row->EquipedBPData) return 0.0f;
  const float* value = row->EquipedBPData->property.find(kRangeAttribute);
  return value ? *value : 0.0f;
}

void ShipBehaviour::InitLinker() {
  plat::Ref<plat::GameObject> line =
      ResourcesLoader::loadInstance("targetLink", plat::Vector3::zero, plat::Quaternion::identity);
  // The line starts hidden; checkLinkTarget decides frame by frame when it shows.
  targetLinker = line ? line->GetComponent<plat::LineRenderer>() : nullptr;
  if (plat::LineRenderer* linker = targetLinker.get()) linker->setEnabled(false);
  const Ship* row = ship();
  // Both radii take the same bonus and are fixed at this call: range 300 and alert 200 with a
  // bonus of 20 give rings of 320 and 220. Without a row both are 0.
  const float bonus = RangeBonus();
  shipRangeMark = CreateMark("ShipRangeMark", (row ? row->range : 0.0f) + bonus);
  shipAlertMark = CreateMark("ShipAlertMark", (row ? row->alert : 0.0f) + bonus);
}

// Gives null when the prefab does not load, which setShipInfoVisible tolerates. The ring is sized
// while still active and then hidden until the ship's info is asked for.
plat::Ref<plat::GameObject> ShipBehaviour::CreateMark(const std::string& path, float radius) {
  plat::Ref<plat::GameObject> mark =
      ResourcesLoader::loadInstance(path, transform().position(), plat::Quaternion::identity);
  plat::GameObject* live = mark.get();
  if (!live) return nullptr;
  live->SetParent(&gameObject(), true);
  markRadius(*live, radius);
  live->SetActive(false);
  return mark;
}

void ShipBehaviour::setShipInfoVisible(bool visible) {
  for (plat::GameObject* mark : {shipRangeMark.get(), shipAlertMark.get()}) {
    if (!mark) continue;
    mark->SetActive(visible);
    // Put back on the ship at every showing, so a ring never appears where an earlier showing left
    // it.
    if (visible) mark->transform().setPosition(transform().position());
  }
  if (plat::GameObject* panel = property.get()) {
    // The numbers are worked out before the panel is switched on, so it opens with the current
    // bonus rather than the last one shown.
    updateShipProperty();
    panel->SetActive(visible);
  }
}

void ShipBehaviour::shipPropertyBind(const plat::Ref<plat::GameObject>& adapter) {
  // Stored before the null check: binding null leaves the old label references but clears the
  // panel, and updateShipProperty stops on that.
  property = adapter;
  plat::GameObject* tree = adapter.get();
  if (!tree) return;
  plat::GameObject* range = SceneObjectExtensionMethods::FindChild(*tree, "range");
  plat::GameObject* alert = SceneObjectExtensionMethods::FindChild(*tree, "alert");
  shipRange = range ? range->GetComponent<plat::ui::Label>() : nullptr;
  shipAlert = alert ? alert->GetComponent<plat::ui::Label>() : nullptr;
}

void ShipBehaviour::updateShipProperty() {
  if (!property) return;
  const Ship* row = ship();
  if (!row) return;
  const float bonus = RangeBonus();
  // A range of 300 with a bonus of 20.5 reads "320.5".
  if (plat::ui::Label* range = shipRange.get()) range->text = fmt::format("{}", row->range + bonus);
  if (plat::ui::Label* alert = shipAlert.get()) alert->text = fmt::format("{}", row->alert + bonus);
}

void ShipBehaviour::BindUnitInfo(const plat::Ref<plat::GameObject>& widget) {
  // The base binding runs first; the level label is read only afterwards.
  ArmerBehavior::BindUnitInfo(widget);
  const Ship* row = ship();
  if (plat::ui::Label* label = level.get(); label && row) {
    label->text = fmt::format("{0}-{1}", plat::ui::Localization::Get("shipLevel"), row->equipLevel);
  }
}

void ShipBehaviour::DestroyAdapter() {
  // Removes the components for good, where DisableAdapter only switches them off and keeps them on
  // the ship.
  for (plat::Behaviour* adapter : cameraAdapters(gameObject())) plat::Destroy(*adapter);
}

void ShipBehaviour::DisableAdapter() {
  for (plat::Behaviour* adapter : cameraAdapters(gameObject())) adapter->setEnabled(false);
}

// --- Tap and focus fire --------------------------------------------------------------

bool ShipBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<ShipBehaviour> table{{"OnTap", &ShipBehaviour::OnTap}};
  // A gesture the table does not take is offered to the base class.
  return table.Invoke(*this, method, gesture) || ArmerBehavior::ReceiveGesture(method, gesture);
}

void ShipBehaviour::OnTap(const plat::Gesture& gesture) {
  if (BattleManager::isTranslating) return;
  if (gesture.selection.get() == &gameObject()) OnClick();
}

// A tap has one outcome at most: opening the defence editor or marking the ship for focus fire.
// The fleet callbacks may be unset, which counts as not editing and mode 0. While editing in mode
// 1, or under another UI tag, the tap goes on to the focus-fire test.
void ShipBehaviour::OnClick() {
  FleetServices& fleet = fleetServices();
  const bool editing = fleet.inDefendEditMode && fleet.inDefendEditMode();
  const std::int32_t mode = fleet.editModeIndex ? fleet.editModeIndex() : 0;
  const auto* ui = Corvane::UI::UIManager::Instance();
  if (editing && mode != 1 && ui && ui->currentTag == Corvane::UI::UiTag::DefendEdit) {
    if (fleet.enterEditMode) fleet.enterEditMode(*this);
    SoundKit::playSound("SE_Circle");
    return;
  }
  if (CanBeSetFireTar() && gameObject().tag() == "1") {
    setPlayWarningEffect(true);
    BattleSceneBehaviour::PointFirePre(*this, formationUid);
    Messenger::Broadcast(EGameEvent::E_HideHand);
  }
}

// Every condition can only refuse. The ship's own visibility comes last, so a hidden ship cannot
// be chosen even when the battle allows focus fire.
bool ShipBehaviour::CanBeSetFireTar() const {
  if (!BattleManager::InBattle() || !BattleManager::canSetFire) return false;
  if (fleetServices().tacticalWeaponAimed && fleetServices().tacticalWeaponAimed()) return false;
  if (BattleManager::InAtkFleet() || BattleManager::battleMode == BattleType::EVP) return false;
  if (BattleSceneBehaviour::inReplayMode) return false;
  return CanBeFind();
}

// Carrying a hiding buff is not enough to hide the ship: the first kind counts only while its
// canBeFind is false, the second only while it is active.
bool ShipBehaviour::CanBeFind() const {
  if (divided) return false;
  if (const auto* hiding = getBuff<HidingBuff>(); hiding && !hiding->canBeFind) return false;
  if (const auto* blueHiding = getBuff<BlueMapHidingBuff>(); blueHiding && blueHiding->IsActive()) return false;
  return true;
}

bool ShipBehaviour::SetTarget(FightBehavior* unit, bool ignoreCanBeSelected) {
  // When the base refuses the target, the link line and its routine stay as they were.
  if (!ArmerBehavior::SetTarget(unit, ignoreCanBeSelected)) return false;
  plat::LineRenderer* linker = targetLinker.get();
  // A visible line points at the former target, so it is dropped and not restarted here. With the
  // line hidden, a running routine is left alone and picks up the new target by itself, since it
  // reads target() every frame.
  if (linker && linker->enabled()) {
    Stop_checkLinkTarget();
    linker->setEnabled(false);
  }
  return true;
}

void ShipBehaviour::Start_checkLinkTarget() {
  // Ending the previous routine first keeps two of them from driving the same line.
  Stop_checkLinkTarget();
  linkRoutine_ = StartRoutine(checkLinkTarget());
}

void ShipBehaviour::Stop_checkLinkTarget() {
  if (linkRoutine_.running()) StopRoutine(linkRoutine_);
  linkRoutine_ = {};
}

void ShipBehaviour::startLinkTarget() { Start_checkLinkTarget(); }

// Runs until the target is gone or inactive, then hides the line and ends. Distance alone does not
// end it: with an alert of 200 the line shows at exactly 200, hides at 201 and returns when the
// target comes closer.
plat::Routine ShipBehaviour::checkLinkTarget() {
  while (true) {
    plat::LineRenderer* linker = targetLinker.get();
    FightBehavior* aim = target();
    if (!aim || !aim->gameObject().activeInHierarchy()) {
      if (linker) linker->setEnabled(false);
      co_return;
    }
    const plat::Vector3 from = transform().position();
    const plat::Vector3 to = aim->transform().position();
    const Ship* row = ship();
    if (linker) {
      const bool near = row && plat::Vector3::Distance(from, to) <= row->alert;
      linker->setEnabled(near);
      if (near) {
        linker->SetPosition(0, from);
        linker->SetPosition(1, to);
      }
    }
    // Hands control back until the next frame; the references and positions are then read afresh,
    // as either object may have moved or gone.
    co_await plat::NextFrame{};
  }
}
