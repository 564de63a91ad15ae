/*
 * Keeps one boost flag and the battle time of its last change, from which Speed works out the
 * boost, and switches the looks to match. Presses, touch pressure and guide taps all go through
 * OnPress, which turns the looks on at once but leaves calming them to a timer. The looks are
 * found on a change of state, once for each flagship.
 */
#include "battle/flagship/controls/DriveShipSliderArea.h"

#include "battle/flagship/DriveShip.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/Player.h"

namespace {

constexpr const char* kEmission = "_EmissionColor";
const plat::Color kBoostColor{0.3f, 1.8f, 2.5f, 1.0f};
const plat::Color kCalmColor{0.3f, 0.9f, 2.5f, 1.0f};

float battleNow() { return BattleSceneBehaviour::clock().time(); }

plat::Ref<plat::ParticleSystem> particleAt(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(path);
  plat::ParticleSystem* system = object ? object->GetComponent<plat::ParticleSystem>() : nullptr;
  return system ? plat::Ref<plat::ParticleSystem>(system) : plat::Ref<plat::ParticleSystem>();
}

}  // namespace

DriveShipSliderArea::DriveShipSliderArea(const DriveShipSliderArea& other)
    : plat::Behaviour(other), speedAdd(other.speedAdd), delay(other.delay) {}

void DriveShipSliderArea::Start() {
  const CommonSetting& settings = CommonSetting::Tuning();
  speedAdd = settings.星舰加速;
  delay = settings.星舰减速延时;
  // The stick's area is a sibling of this object, so the path starts at the parent.
  if (gameObject().parent()) {
    if (plat::GameObject* stick = gameObject().parent()->FindChild("JoystickArea/Joystick")) {
      joystickAreaTran = plat::Ref<plat::GameObject>(stick);
    }
  }
}

void DriveShipSliderArea::OnDestroy() {
  if (e) TimeEventManager::Instance().removeTimeEvent(e);
  e.reset();
}

float DriveShipSliderArea::Speed() const {
  if (speedUP) return speedAdd;
  // A release stamped in an earlier battle (its clock ran further) boosts nothing now.
  const float sinceRelease = battleNow() - pressTime;
  // With a release at 10 s and a delay of 1.5 s the boost holds until just before 11.5 s.
  return sinceRelease >= 0.0f && sinceRelease < delay ? speedAdd : 0.0f;
}

void DriveShipSliderArea::FindTransform() {
  // The looks belong to one flagship: the next battle's flagship has its own.
  if (!driveShip || looksOf_.get() == driveShip.get()) return;
  looksOf_ = driveShip;
  // These two are assigned below only when found, so they are cleared first lest the former ship's
  // stay. The particle systems need no clearing, as particleAt gives an empty Ref for a missing
  // one.
  speedEffecct = nullptr;
  targetMaterial.reset();
  plat::GameObject& ship = driveShip->gameObject();
  if (plat::GameObject* quicken = ship.FindChild("quicken")) speedEffecct = plat::Ref<plat::GameObject>(quicken);
  particle = particleAt(ship, "ship_bone_01/pump/Dummy001/flame_line");
  emissionPar = particleAt(ship, "ship_bone_01/pump/Speed");
  if (plat::Renderer* renderer = ship.GetComponentInChildren<plat::Renderer>(true)) {
    targetMaterial = renderer->sharedMaterial();
  }
}

void DriveShipSliderArea::OnPress(bool state) {
  // Update repeats the same state frame after frame; without this return each call would stamp
  // pressTime anew and, while released, restart the timer.
  if (state == speedUP) return;
  speedUP = state;
  pressTime = battleNow();
  FindTransform();
  if (state) {
    gameObject().transform().setLocalScale(plat::Vector3(1.3f, 1.3f, 1.3f));
    if (targetMaterial) targetMaterial->SetColor(kEmission, kBoostColor);
    if (particle) particle->startLifetime = 0.6f;
    if (speedEffecct) speedEffecct->SetActive(true);
    if (emissionPar) emissionPar->emission.enabled = true;
    return;
  }
  gameObject().transform().setLocalScale(plat::Vector3(1.0f, 1.0f, 1.0f));
  // Only one timer is remembered in e, so the previous one has to be removed before e is
  // overwritten.
  if (e) TimeEventManager::Instance().removeTimeEvent(e);
  const plat::Ref<DriveShipSliderArea> self(this);
  // The looks get the same delay value as the tail in Speed, but the timer service measures it.
  // The Ref is tested because the area may be gone by then.
  e = TimeEventManager::Instance().DelyAction(delay, [self] {
    if (self) self->calmDown();
  });
}

void DriveShipSliderArea::calmDown() {
  if (targetMaterial) targetMaterial->SetColor(kEmission, kCalmColor);
  if (particle) particle->startLifetime = 0.3f;
  if (speedEffecct) speedEffecct->SetActive(false);
  if (emissionPar) emissionPar->emission.enabled = false;
  // The timer has run, so OnDestroy and the next release find nothing to remove.
  e.reset();
}

void DriveShipSliderArea::OnClick() {
  if (!Player::player || !Player::player->ContainsMission(kBoostGuideMission)) return;
  // Though the release follows at once, the tap still boosts for the whole delay, because Speed
  // counts on from the release.
  OnPress(true);
  Messenger::Broadcast(EGameEvent::E_WhenSpeedUp_DriveShip);
  OnPress(false);
}

void DriveShipSliderArea::Update() {
  const plat::Input& input = plat::Engine::current().input();
  // Without touches the state stays as it is, so a mouse press is not undone here. On a device
  // with pressure, a touch that ends or eases below the threshold counts as a release.
  if (!input.touchPressureSupported() || input.touchCount() == 0) return;
  const plat::Touch& touch = input.GetTouch(0);
  const bool ended = touch.phase == plat::TouchPhase::Ended || touch.phase == plat::TouchPhase::Canceled;
  OnPress(!ended && touch.pressure >= CommonSetting::Tuning()._3DTouch触发力);
}
