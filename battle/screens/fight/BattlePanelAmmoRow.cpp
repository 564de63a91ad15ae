// The weapon row of the in-battle display: its model operations, the view's per-step
// charge and the cool-down routine.
#include <fmt/format.h>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/fight/AmmoUseButton.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"

namespace {

// Has to agree with kPanelAmmoSlots: a button past the end of ammoPoses would be placed at the
// default position.
constexpr std::size_t kAmmoRowSlots = 3;
// While the player holds this mission, arming a weapon turns ShowGestureProperty on.
constexpr std::int16_t kAmmoGestureMission = 2017;
// The fight log's attacker kind of a tactical weapon.
constexpr std::int32_t kTacticalWeaponKind = 7;

// Gives the manager only while auto-combat is running, so the result also serves as a yes/no test.
AutomaticCombatStateManager* ammoRowAutomatic() {
  AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get();
  return automatic && automatic->isAutomaticCombat() ? automatic : nullptr;
}

// Exactly one touch is down, and it is not over a widget: the touch, else none.
const plat::Touch* ammoRowAimTouch() {
  // A second finger makes this return null as well, and outside auto-combat that restarts the
  // charge.
  plat::Engine* engine = plat::Engine::currentOrNull();
  if (!engine || engine->input().touchCount() != 1) return nullptr;
  const plat::Touch& touch = engine->input().touches().front();
  return plat::ui::UiCamera::IsOverUi(touch.position) ? nullptr : &touch;
}

bool ammoRowTouchOverUi() {
  plat::Engine* engine = plat::Engine::currentOrNull();
  if (!engine) return false;
  // Looks at every touch, unlike ammoRowAimTouch, which accepts just a single one.
  for (const plat::Touch& touch : engine->input().touches()) {
    if (plat::ui::UiCamera::IsOverUi(touch.position)) return true;
  }
  return false;
}

void ammoRowHideAimIcon(AmmoUseButton& button) {
  if (plat::GameObject* icon = button.dragIcon.get(); icon && icon->activeSelf()) icon->SetActive(false);
}

}  // namespace

void BattlePanel_Model::attachAmmoRow() {
  registerCollection("ammos", ammos);
  registerProperty("ShowGesture", ShowGestureProperty);
  // Selecting through SetAmmosByIndex therefore ends in OnSelectAmmos, which decides whether the
  // button is really armed.
  ammoSelection_ = ammos.onSelectionChanged([this] { OnSelectAmmos(); });
}

// Arms, swaps or disarms the weapon, keeping three things in step: the remembered button,
// AmmoManager::battleUseAmmo and the canSetFire switch. Passing null disarms.
void BattlePanel_Model::LastAmmoSelected(const std::shared_ptr<AmmoUseButton>& value) {
  BattlePanel* view = m_view.get();
  if (view) view->firePos = plat::Vector3();
  // Arming the button that is already armed works as a toggle: it is disarmed, and focus fire
  // returns at once instead of after the interval.
  if (value && value == m_lastAmmoSelected) {
    m_lastAmmoSelected->BeSelected(false);
    m_lastAmmoSelected.reset();
    AmmoManager::battleUseAmmo.reset();
    BattleManager::canSetFire = true;
  } else if (value) {
    if (m_lastAmmoSelected) m_lastAmmoSelected->BeSelected(false);
    m_lastAmmoSelected = value;
    value->BeSelected(true);
    AmmoManager::battleUseAmmo = value->m_ammo;
    // Focus fire is switched off while a weapon is armed, so one touch does not serve both.
    BattleManager::canSetFire = false;
  } else {
    if (m_lastAmmoSelected) m_lastAmmoSelected->BeSelected(false);
    m_lastAmmoSelected.reset();
    AmmoManager::battleUseAmmo.reset();
    // Focus fire comes back after the interval, whatever was armed meanwhile; the action
    // touches only the battle manager's switch.
    const float interval = view ? view->setFireResetTime : CommonSetting::Tuning().战术武器与集火的间隔;
    TimeEventManager::Instance().DelyAction(interval, [] { BattleManager::canSetFire = true; });
  }
  // Worked out after the branches, since it depends on which button, if any, they left armed.
  ShowGestureProperty.set(m_lastAmmoSelected && Player::player && Player::player->ContainsMission(kAmmoGestureMission));
}

// Refills the weapon row: the buttons are created once, then each call empties them, locks the
// slots not yet open and places the carried ammunition by its PosIndex.
void BattlePanel_Model::RefreshAmmos() {
  BattlePanel* view = m_view.get();
  if (ammos.empty()) {
    for (std::size_t i = 0; i < kAmmoRowSlots; ++i) {
      plat::Vector3 pos;
      if (view && i < view->ammoPoses.size()) {
        if (plat::GameObject* place = view->ammoPoses[i].get()) pos = place->transform().localPosition();
      }
      auto button = std::make_shared<AmmoUseButton>(nullptr, pos);
      button->number = static_cast<std::int32_t>(i);
      ammos.add(button);
    }
  }
  // Emptying comes before locking and filling, so nothing from the previous battle stays and the
  // new locks are not wiped.
  for (const auto& button : ammos.items()) button->SetEmpty();
  const std::int32_t open = AmmoManager::battleUseTypeNum();
  // Counts down without the unsigned index wrapping below 0. With three slots and open = 2, i = 2
  // is locked because 3 > 2, while i = 1 and i = 0 stay open.
  for (std::size_t i = ammos.size(); i-- > 0;) {
    if (static_cast<std::int32_t>(i) + 1 > open) ammos.at(i)->Lock();
  }
  // Cleared before the source is chosen, so a null source leaves this map empty along with the
  // row.
  AmmoManager::RealBattleAmmo.clear();
  AmmoManager::AmmoMap* source = &AmmoManager::RealAmmos();
  if (callHook(battleScreenHooks().inSoloOrCamp, false)) {
    // In these modes the ammunition comes from the map hook instead of the player's own stock;
    // null means there is nothing to place.
    source = callHook(battleScreenHooks().mapAmmos, static_cast<AmmoManager::AmmoMap*>(nullptr));
  }
  if (!source) return;
  for (const auto& [type, row] : *source) {
    // PosIndex counts from 1, and 0 means the row is not placed. PosIndex 3 goes to button 2; with
    // three buttons, 4 is logged and skipped.
    if (!row || row->PosIndex == 0) continue;
    if (row->PosIndex < 1 || static_cast<std::size_t>(row->PosIndex) > ammos.size()) {
      plat::log::warning(fmt::format("battle ammunition {} sits at slot {}, outside the row: left out", row->sid, row->PosIndex));
      continue;
    }
    ammos.at(static_cast<std::size_t>(row->PosIndex - 1))->Refresh(row);
    row->BallteLastCount = row->CurCarryCount();
    // Keyed by type: if two placed rows share a type, the later one replaces the earlier here,
    // though both keep their buttons.
    AmmoManager::RealBattleAmmo.insert_or_assign(row->type, row);
  }
}

void BattlePanel_Model::OnSelectAmmos() {
  UnLockCamera();
  // Must come before the arming below: dropping the fleet runs selectFleet, which calls
  // LastAmmoSelected(nullptr) and would disarm the weapon just chosen.
  if (Fleets.selectedIndex() >= 0) dropFleetSelection();
  const std::shared_ptr<AmmoUseButton> selected = ammos.selectedItem();
  // A button with no stock, or one still cooling, is not armed, but the camera has been unlocked
  // and the fleet dropped by then.
  if (!selected || selected->CountProperty.get() <= 0 || selected->isCDProperty.get()) return;
  lastSelected.reset();
  LastAmmoSelected(selected);
}

void BattlePanel_Model::SetAmmosByIndex(int index) {
  // An index outside the row becomes -1, which clears the selection; with three buttons, 3 and -5
  // both do so.
  ammos.SelectItem(index >= 0 && static_cast<std::size_t>(index) < ammos.size() ? index : -1);
}

bool BattlePanel_Model::CountCD(float elapsed) {
  bool cooling = false;
  // DecreaseCount stands on the left of || so that it runs for every button. The other way round,
  // the first cooling button would keep the rest from counting down.
  for (const auto& button : ammos.items()) cooling = button->DecreaseCount(elapsed) || cooling;
  return cooling;
}

void BattlePanel_Model::OnDragAndReleaseAmmo(int index) {
  // Disarming first matters when the dragged weapon is the armed one: LastAmmoSelected would
  // otherwise take it as a toggle and switch it off.
  LastAmmoSelected(nullptr);
  SetAmmosByIndex(index);
}

// Handles a confirmed shot. With weaponCD 30 and otherCD 5, the button of the fired type cools for
// 30 and the other stocked ones for 5; buttons without ammunition are skipped.
void BattlePanel_Model::AMMO_USE_RSP(float otherCD, float weaponCD, std::int8_t type) {
  for (const auto& button : ammos.items()) {
    const std::shared_ptr<Ammo>& row = button->m_ammo;
    if (!row || row->Count <= 0) continue;
    if (row->type != type) {
      button->SetCDTime(otherCD);
      continue;
    }
    button->SetCDTime(weaponCD);
    // Drills and boss battles do not use up the stock.
    if (!BattleManager::InStudy()) --row->Count;
    // The displayed count drops in drills too, although the stock behind it is kept there.
    button->CountProperty.set(button->CountProperty.get() - 1);
  }
  if (BattlePanel* view = m_view.get()) view->Start_AmmoCDCountDown();
  // Ends the armed state that ShotAmmo leaves in place, and starts the interval after which focus
  // fire returns.
  if (m_lastAmmoSelected) LastAmmoSelected(nullptr);
}

void BattlePanel_Model::AMMO_USE_Err_RSP(std::int8_t type, std::int32_t count) {
  for (const auto& button : ammos.items()) {
    // Puts the given count on display; the ammunition row's own Count is not touched.
    if (button->m_ammo && button->m_ammo->type == type) button->CountProperty.set(count);
  }
}

void BattlePanel_Model::Automatic_TacticalWeapon(int index, const plat::Vector3& point) {
  plat::log::info("antobattle Automatic_TacticalWeapon");
  if (BattleSceneBehaviour::Attackers.empty()) {
    if (BattleSceneBehaviour* scene = BattleSceneBehaviour::current.get()) scene->SetToNeedView(false);
  }
  SetAmmosByIndex(index);
  // This is a world position. chargeArmedAmmo projects it to the screen at each step, so the aim
  // follows the target point when the camera moves.
  if (BattlePanel* view = m_view.get()) view->receiveFirePos = point;
}

// ---- the view --------------------------------------------------------------------------

void BattlePanel::chargeArmedAmmo() {
  if (!m_model) return;
  const std::shared_ptr<AmmoUseButton> armed = m_model->LastAmmoSelected();
  // An armed button does not charge while it has no stock or is cooling down.
  if (!armed || armed->CountProperty.get() < 1 || armed->isCDProperty.get()) return;
  // Charging was stopped, or the shot has just gone off. The visible icon marks that cleanup is
  // still due, so the reset runs once and later steps just return.
  if (!armed->fire) {
    plat::GameObject* icon = armed->dragIcon.get();
    if (icon && icon->activeSelf()) {
      armed->ResetCharge();
      icon->SetActive(false);
    }
    return;
  }
  plat::ui::UiCamera* uiCamera = plat::ui::UiCamera::current();
  // A single touch off the widgets takes priority over the automatic aim point, even during
  // auto-combat. It is read anew at each step, so the finger can move the aim while charging.
  if (const plat::Touch* touch = ammoRowAimTouch()) {
    firePos = plat::Vector3(touch->position.x, touch->position.y, 0.0f);
  } else if (ammoRowAutomatic()) {
    plat::Camera* camera = plat::Camera::main();
    firePos = camera ? camera->WorldToScreenPoint(receiveFirePos) : plat::Vector3();
  } else {
    // Without auto-combat, lifting the finger, adding a second one or sliding onto a widget
    // discards the progress; the charge starts again from the beginning.
    ammoRowHideAimIcon(*armed);
    armed->ResetCharge();
    return;
  }
  if (plat::GameObject* icon = armed->dragIcon.get(); icon && uiCamera) {
    icon->transform().setPosition(uiCamera->ScreenToWorldPoint(firePos));
  }
  ShotAmmo();
}

// Advances the charge by one physics step and fires when it is full. The caller must have set
// firePos for this step.
void BattlePanel::ShotAmmo() {
  const std::shared_ptr<AmmoUseButton> armed = m_model ? m_model->LastAmmoSelected() : nullptr;
  if (!armed) return;
  // The icon is still hidden only at the first step of a charge, so the animation is started once
  // and not restarted at each step.
  if (plat::GameObject* icon = armed->dragIcon.get(); icon && !icon->activeSelf()) {
    icon->SetActive(true);
    if (plat::Animator* animator = armed->animator.get()) {
      animator->Play("none");
      animator->Update(0.0f);
      animator->Play("uitest123");
    }
  }
  // The fixed step is the right amount because this is reached from FixedUpdate.
  armed->curTime += plat::Engine::current().time().fixedDeltaTime();
  // With totaltime 2 and curTime 0.5, the right label shows 25%, the bar is filled to 0.25 and the
  // left label shows 1.5S.
  armed->RightText(armed->curTime * 100.0f / armed->totaltime);
  if (plat::ui::Sprite* bar = armed->percent.get()) bar->setFillAmount(armed->RightText() / 100.0f);
  armed->LeftText(armed->totaltime - armed->curTime);
  if (plat::ui::Label* label = armed->left.get()) label->text = fmt::format("{:.1f}S", armed->LeftText());
  if (plat::ui::Label* label = armed->right.get()) label->text = fmt::format("{:.0f}%", armed->RightText());
  if (armed->curTime < armed->totaltime) return;
  // Reset before the checks below, so a shot that is refused also ends the charge; fire has to be
  // set again for another one.
  armed->curTime = 0.0f;
  armed->fire = false;
  const std::shared_ptr<Ammo> ammo = AmmoManager::battleUseAmmo;
  // Outside auto-combat, a finger on a widget cancels the shot. Both cases log the same message.
  if (!ammo || (!ammoRowAutomatic() && ammoRowTouchOverUi())) {
    plat::log::warning("battleUseAmmo is null");
    return;
  }
  // It stays the armed button until the server answers.
  armed->BeSelected(false);
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<Weapon> weapon = tables ? tables->weaponSample.getInstance(ammo->weaponSid) : nullptr;
  plat::Camera* camera = plat::Camera::main();
  if (!weapon) {
    plat::log::warning(fmt::format("武器为空{}  {}", ammo->sid, ammo->weaponSid));
  } else if (!camera) {
    plat::log::warning("tactical weapon: no main camera to aim with");
  } else if (!BattleSceneBehaviour::inReplayMode) {
    // The shot is described by the view ray through the aim point and the camera's up direction,
    // not by a hit point. Nothing is sent or recorded during a replay.
    const plat::Ray ray = camera->ScreenPointToRay(firePos);
    auto action = std::make_shared<UseAmmoAction>(weapon->sid, ray.origin, ray.direction, camera->transform().up());
    BattleSceneBehaviour::AddCurAcion(action);
    BattleManager::SendBattleData(kTacticalWeaponKind, weapon);
    // The recording gets the same action object that was queued for the battle, not a second one.
    if (BattleSceneBehaviour::record) BattleSceneBehaviour::record->addReAction(action);
  }
  // Also reached when no weapon or camera was found and when a replay is running.
  callHook(battleScreenHooks().allowOrbitMotion, true);
}

void BattlePanel::Start_AmmoCDCountDown() {
  // Two countdowns at once would take the same time off the buttons twice.
  Stop_AmmoCDCountDown();
  StartRoutine("AmmoCDCountDown", AmmoCDCountDown());
}

void BattlePanel::Stop_AmmoCDCountDown() { StopRoutine("AmmoCDCountDown"); }

plat::Routine BattlePanel::AmmoCDCountDown() {
  float noted = plat::Engine::current().time().time();
  while (true) {
    co_await plat::WaitForSeconds{kAmmoCDStep};
    // Real elapsed time is measured because a wait can last longer than 0.02 s: if it took 0.033
    // s, the buttons lose 0.033 s.
    const float now = plat::Engine::current().time().time();
    const bool cooling = m_model && m_model->CountCD(now - noted);
    noted = now;
    if (cooling) continue;
    // Reached when no button is cooling any more, or when the model is gone; a routine stopped
    // from outside does not report this.
    if (AutomaticCombatStateManager* automatic = AutomaticCombatStateManager::Instance.get()) automatic->AmmosCd_Over();
    co_return;
  }
}
