#pragma once
// The piloting panel's fire buttons: the cannon button repeats its fire event every
// 0.1 s of game time while held, and each missile button fires its launcher and shows
// the launcher's cooldown in its fill.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvents.h"

class WeaponBehaviour;

// Plays the tweens of the object's child "ClickEffect" from their beginning.
void PlayClickEffect(plat::GameObject& button);

class DrivePanel2CannonButton : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  static constexpr float kRepeatSeconds = 0.1f;

  bool m_IsDown = false;

  void OnPress(bool state);
  // A press at once followed by a release: one fire event and one stop event.
  void GuideOnClick();

  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  plat::Routine Fire();
};

class DrivePanel2MissileButton : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  DrivePanel2MissileButton() = default;
  DrivePanel2MissileButton(const DrivePanel2MissileButton& other) = default;

  std::int32_t MissileWeaponIndex = 1;
  plat::Ref<WeaponBehaviour> weaponBehaviour;
  plat::Ref<plat::ui::Sprite> m_CDSprite;

  void Awake() override;
  // The fill is the weapon's remaining cooldown over its row's attackcd; 0 without a
  // cooldown to divide by.
  void Update() override;
  void OnClick();

  void OnUiClick() override { OnClick(); }
  void RemapReferences(const plat::CloneMap& map) override { map.Remap(m_CDSprite); }
};
