#pragma once
// The tactical-weapon slot items: AmmoBattleButton (icon, lock, count; also the base of
// the ready panel's slot item) and AmmoUseButton, the in-battle button that is armed,
// charged by a held touch, fired and cooled down. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/binding/ItemContext.h"

class Ammo;
namespace plat {
class Animator;
}
namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

class AmmoBattleButton : public plat::ui::ItemContext {
 public:
  AmmoBattleButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos);

  std::shared_ptr<Ammo> m_ammo;
  plat::Vector3 m_pos;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::int32_t> CountProperty{0};

  // The item's widget goes to m_pos.
  void ItemObjectInit(plat::GameObject& object) override;
  // Lock cleared; with a row its icon and what it carries (without one both stay).
  virtual void Refresh(const std::shared_ptr<Ammo>& ammo);
  virtual void Lock();
  virtual void Unlock();
};

class AmmoUseButton : public AmmoBattleButton {
 public:
  AmmoUseButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos);

  plat::bind::Property<bool> IsEmptyProperty{true}, isCDProperty{false};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<bool> BeSelectedProperty{false};
  bool fire = false;
  // The button's number in the row, from 0: its widget is named by it, which its drag
  // item reports on a release; -1 leaves the widget's name.
  std::int32_t number = -1;
  float totaltime = 0.0f, curTime = 0.0f;
  float totalTime = 0.0f, currentTime = 0.0f;
  // The widgets found by ItemObjectInit; unset without a widget.
  plat::Ref<plat::ui::Sprite> cdMask, percent;
  plat::Ref<plat::GameObject> dragIcon;
  plat::Ref<plat::Animator> animator;
  plat::Ref<plat::ui::Label> left, right;

  // Also sets fire to the same value.
  void BeSelected(bool value);
  // Stores at most 100.
  void RightText(float value);
  float RightText() const { return m_rightText; }
  // Stores at least 0.
  void LeftText(float value);
  float LeftText() const { return m_leftText; }

  void ItemObjectInit(plat::GameObject& object) override;
  void Refresh(const std::shared_ptr<Ammo>& ammo) override;
  void SetEmpty();
  // Nothing for a total of 0 s or less.
  void SetCDTime(float total);
  // Runs the cool-down on by the seconds; true while it is still running.
  bool DecreaseCount(float elapsed);
  // The charge dropped: curTime and the bar back to 0.
  void ResetCharge();

 private:
  void refreshTime();
  float m_rightText = 0.0f, m_leftText = 0.0f;
};
