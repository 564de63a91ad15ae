/*
 * Turns the player's presses into broadcasts and does not call the ship itself. The cannon button
 * keeps a named routine running between press and release, while a missile button sends its own
 * index once per click and reads its weapon every frame.
 */
#include "battle/flagship/controls/DrivePanel2Buttons.h"

#include "battle/flagship/DriveShipFill.h"
#include "battle/units/ArmerBehavior.h"
#include "battle/units/WeaponBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tween/Tweener.h"

void PlayClickEffect(plat::GameObject& button) {
  plat::GameObject* effect = button.FindChild("ClickEffect");
  if (!effect) return;
  for (plat::ui::Tweener* tween : effect->GetComponents<plat::ui::Tweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void DrivePanel2CannonButton::OnPress(bool state) {
  m_IsDown = state;
  if (state) {
    // Stopping first means a press that follows another without a release restarts the loop.
    StopRoutine("Fire");
    StartRoutine("Fire", Fire());
    PlayClickEffect(gameObject());
    return;
  }
  StopRoutine("Fire");
  Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Stop_Fire);
}

void DrivePanel2CannonButton::GuideOnClick() {
  OnPress(true);
  OnPress(false);
}

// Fires before the first wait: held for 0.25 s it broadcasts at about 0, 0.1 and 0.2 s. The loop
// has no end of its own; OnPress stops it by name.
plat::Routine DrivePanel2CannonButton::Fire() {
  for (;;) {
    Messenger::Broadcast(EGameEvent::E_DriveShip_Cannon_Fire);
    co_await plat::WaitForSeconds{kRepeatSeconds};
  }
}

void DrivePanel2MissileButton::Awake() {
  plat::GameObject* cd = gameObject().FindChild("CD");
  plat::ui::Sprite* sprite = cd ? cd->GetComponent<plat::ui::Sprite>() : nullptr;
  if (sprite) m_CDSprite = plat::Ref<plat::ui::Sprite>(sprite);
}

void DrivePanel2MissileButton::Update() {
  if (!weaponBehaviour || !m_CDSprite) return;
  m_CDSprite->setFillAmount(drive_ship_fill::Cooldown(*weaponBehaviour));
}

void DrivePanel2MissileButton::OnClick() {
  Messenger::Broadcast(EGameEvent::E_DriveShip_Missile_Fire, MissileWeaponIndex);
  PlayClickEffect(gameObject());
}
