/*
 * Keeps a turret mount's remembered Fort, the game object standing for it and the label with its
 * level text in step. Reset takes the old turret off before a factory makes the new one, and Shown
 * stores what was made. Installs and finished upgrades arrive through subscriptions taken in
 * OnEnable and dropped in OnDisable, while a tap runs from the widget through MountLabelTap to
 * BaseButtonClick. Level and visibility are held in fields as well as on the widget, so
 * contextBind can run repeatedly and restore the label from them.
 */
#include "battle/units/TurretBaseBehaviour.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "battle/factories/TurretBehaviorFactory.h"
#include "battle/units/RealTime.h"
#include "battle/units/TurretBehaviour.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/UiEvents.h"
#include "player/map/Slg.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// The label widget's tap goes to its mount.
class MountLabelTap : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  plat::Ref<TurretBaseBehaviour> mount;
  void OnUiClick() override {
    if (TurretBaseBehaviour* target = mount.get()) target->BaseButtonClick();
  }
};

// An unset reference is passed over, so callers need not check first that a label is bound.
void setShown(const plat::Ref<plat::GameObject>& object, bool on) {
  if (plat::GameObject* target = object.get()) target->SetActive(on);
}

}  // namespace

void TurretBaseBehaviour::Awake() {
  const std::string& name = gameObject().name();
  std::int32_t slot = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
  // The whole name must be used up: "3" gives 3, while "3a" stops early, an empty name has no
  // digits and "-1" is negative, so these leave index alone. Parsing into a local keeps a
  // half-read number out of index.
  if (!name.empty() && error == std::errc{} && end == name.data() + name.size() && slot >= 0) {
    index = slot;
    return;
  }
  plat::log::warning(fmt::format("turret mount name is not a slot number: {}; its index stays {}", name, index));
}

void TurretBaseBehaviour::OnEnable() {
  using Install = Listener<std::shared_ptr<ColonizeStation>, std::int8_t, std::shared_ptr<Fort>>;
  listening_.events.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnInstallTurret,
      Install(this, "OnInstallTurret", [this](const auto& station, const auto& slot, const auto& turret) {
        OnInstallTurret(station, slot, turret);
      })));
  listening_.events.emplace_back(Messenger::AddListener(
      EGameEvent::E_TURRET_UPG_DONE_RSP,
      Listener<std::int32_t>(this, "TURRET_UPG_DONE_RSP", [this](const std::int32_t& uid) { RefreshTurretInfo(uid); })));
  listening_.events.emplace_back(Messenger::AddListener(
      EGameEvent::E_TURRET_UPGRADE_FINISH_RSP,
      Listener<bool, std::int32_t>(this, "TURRET_UPGRADE_FINISH_RSP", [this](const bool& ok, const std::int32_t& uid) {
        if (ok) RefreshTurretInfo(uid);
      })));
  // OnDisable hid the label without changing m_IsDuiVisible, so binding again brings back the
  // visibility last asked for.
  if (plat::GameObject* widget = labelObj.get()) contextBind(*widget);
}

void TurretBaseBehaviour::OnDisable() {
  // Each OnEnable appends three subscriptions; emptying the list here keeps a mount that is
  // switched off and on from holding six.
  listening_.events.clear();
  setShown(labelObj, false);
}

bool TurretBaseBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "contextBind") return false;
  adapter.gameObject().setTag("TBASE");
  if (plat::GameObject* widget = adapter.uiObj.get()) contextBind(*widget);
  return true;
}

void TurretBaseBehaviour::contextBind(plat::GameObject& widget) {
  labelObj = &widget;
  child = widget.FindChild("uesed");
  plat::GameObject* levelObject = widget.FindChild("uesed/level");
  levelLabel = levelObject ? levelObject->GetComponent<plat::ui::Label>() : nullptr;
  if (plat::ui::Label* label = levelLabel.get()) label->text.clear();
  // turretObj decides here, not m_turret: a remembered turret without a model shows no level
  // group. levelLabel has to be set by now, because SetLevel writes through it.
  if (turretObj) {
    SetLevel(m_level);
  } else {
    setShown(child, false);
  }
  // The same widget can be bound many times, so the tap component is added once and afterwards
  // only pointed at this mount; the last mount bound gets the taps.
  auto* tap = widget.GetComponent<MountLabelTap>();
  if (!tap) tap = &widget.AddComponent<MountLabelTap>();
  tap->mount = this;
  widget.SetActive(m_IsDuiVisible);
}

void TurretBaseBehaviour::SetLevel(std::int32_t level) {
  // Stored before the label check, so a level set while no label is bound still appears at a later
  // contextBind.
  m_level = level;
  plat::ui::Label* label = levelLabel.get();
  if (!label) return;
  if (level == 0) {
    label->text.clear();
    return;
  }
  setShown(child, true);
  label->text = "LV-" + std::to_string(level);
}

void TurretBaseBehaviour::SetDuiVisible(bool visible) {
  m_IsDuiVisible = visible;
  setShown(labelObj, visible);
}

void TurretBaseBehaviour::OnInstallTurret(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot,
                                          const std::shared_ptr<Fort>& turret) {
  if (slot != index) return;
  m_turret = turret;
  if (turret && station) turret->colonizeUid = station->uid;
  // Noted even when no label is bound. After an install at 20.0, a tap at 20.5 is ignored (0.5 <
  // 1) and one at 21.0 goes through.
  installTurret = RealNow();
  plat::GameObject* widget = labelObj.get();
  if (!widget) return;
  setShown(child, true);
  plat::GameObject* levelObject = widget->FindChild("uesed/level");
  levelLabel = levelObject ? levelObject->GetComponent<plat::ui::Label>() : nullptr;
  if (plat::ui::Label* label = levelLabel.get(); label && turret) label->text = "LV-" + std::to_string(turret->level);
}

void TurretBaseBehaviour::BaseButtonClick() {
  if (RealNow() - installTurret < kTapAfterInstallSeconds) return;
  if (plat::ui::Label* label = levelLabel.get()) label->text.clear();
  if (unInstallTurret) unInstallTurret(index);
}

void TurretBaseBehaviour::removeTurret() {
  plat::GameObject* object = turretObj.get();
  if (!object) return;
  setShown(child, false);
  plat::Destroy(*object);
  m_turret.reset();
  // Once this is empty, the next contextBind hides the level group.
  turretObj = {};
}

// The pool is found by the path in m_turret, so both the object and its record must still be held;
// after removeTurret there is nothing to return.
void TurretBaseBehaviour::DestroyTurret() {
  plat::GameObject* object = turretObj.get();
  if (!object || !m_turret) return;
  ResourcesLoader::returnObjectByName(m_turret->path, plat::Ref<plat::GameObject>(object));
}

void TurretBaseBehaviour::Reset(const std::shared_ptr<Fort>& turret) {
  // Has to come first: removeTurret clears m_turret and would wipe the new record if it ran after
  // the assignment.
  removeTurret();
  m_turret = turret;
  // The turret service works the station out again when it lists its turrets.
  turret->colonizeUid = 0;
}

TurretBehaviour* TurretBaseBehaviour::Shown(TurretBehaviour* made) {
  // A null result empties turretObj, while m_turret keeps the record Reset gave it.
  turretObj = made ? &made->gameObject() : nullptr;
  return made;
}

TurretBehaviour* TurretBaseBehaviour::NormalResetTurret(const std::shared_ptr<Fort>& turret) {
  // Turned away before Reset, which writes through the pointer unchecked; the turret already shown
  // stays in place.
  if (!turret) return nullptr;
  Reset(turret);
  return Shown(TurretBehaviorFactory::CreateNormal(turret, plat::Ref<plat::GameObject>(&gameObject())));
}

TurretBehaviour* TurretBaseBehaviour::FightResetTurret(const std::shared_ptr<Fort>& turret, bool isAttack) {
  if (!turret) return nullptr;
  Reset(turret);
  return Shown(TurretBehaviorFactory::CreateFight(turret, plat::Ref<plat::GameObject>(&gameObject()), isAttack));
}

void TurretBaseBehaviour::RefreshTurretInfo(std::int32_t stationUid) {
  if (!m_turret) return;
  // On the map the upgraded turret is on the map's record of the station.
  for (const auto& station : Slg::instance().StationsInPlay()) {
    if (!station || station->uid != stationUid) continue;
    for (const auto& [slot, fort] : *station->forts) {
      // Matched by the turret's uid, not by slot. The mount then holds the map's own record in
      // place of its earlier one, and m_level follows it for the label.
      if (fort && fort->uid == m_turret->uid) {
        m_turret = fort;
        m_level = fort->level;
        break;
      }
    }
    break;
  }
  // Runs even when no station matched, and then the label is written again from m_level as it
  // stands.
  if (plat::GameObject* widget = labelObj.get()) contextBind(*widget);
}

CORVANE_HOOK_SLOT("TurretBaseBehaviour", unInstallTurret, TurretBaseBehaviour::unInstallTurret);
