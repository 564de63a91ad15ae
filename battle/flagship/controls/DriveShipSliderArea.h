#pragma once
// The boost area of the piloting panel: held (or pressed hard on a device that reports
// touch pressure), the flagship flies speedAdd faster, and for `delay` seconds of the
// battle clock after the release. Its looks (emission colour, flame, speed lines) calm
// down on a timer of the timer service that only the next release cancels.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEvents.h"

class DriveShip;
class DelyEvent;
class TimeEvent;
namespace plat {
class Material;
class ParticleSystem;
}  // namespace plat

class DriveShipSliderArea : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  static constexpr std::int16_t kBoostGuideMission = 2040;

  DriveShipSliderArea() = default;
  // A copy starts without timer or looks.
  DriveShipSliderArea(const DriveShipSliderArea& other);

  bool speedUP = false;
  float speedAdd = 9.0f;
  float pressTime = 0.0f;
  float delay = 1.5f;
  plat::Ref<DriveShip> driveShip;
  plat::Ref<plat::GameObject> speedEffecct;
  plat::Ref<plat::ParticleSystem> particle;
  plat::Ref<plat::ParticleSystem> emissionPar;
  std::shared_ptr<plat::Material> targetMaterial;
  std::shared_ptr<DelyEvent> e;
  plat::Ref<plat::GameObject> joystickAreaTran;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The boost now added to the flagship's speed.
  float Speed() const;
  // Nothing when the state is the one held already.
  void OnPress(bool state);
  // A tap counts only for the boost guide: press, the guide's event, release.
  void OnClick();
  // Finds the looks under the flagship; the ones missing stay none.
  void FindTransform();

  void OnUiPress(bool pressed) override { OnPress(pressed); }
  void OnUiClick() override { OnClick(); }

 private:
  void calmDown();
  plat::Ref<DriveShip> looksOf_;
};
