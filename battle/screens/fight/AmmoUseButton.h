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

class AmmoBattleButton : public plat::ui::ItemContext {
 public:
  AmmoBattleButton(std::shared_ptr<Ammo> ammo, const plat::Vector3& pos);

  std::shared_ptr<Ammo> m_ammo;
  plat::Vector3 m_pos;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::int32_t> CountProperty{0};

  void ItemObjectInit(plat::GameObject& object) override;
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
  float totaltime = 0.0f, curTime = 0.0f;
  float totalTime = 0.0f, currentTime = 0.0f;
  plat::Ref<plat::GameObject> cdMask, dragIcon, left, right, percent;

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
  void SetCDTime(float total);
  bool DecreaseCount(float elapsed);

 private:
  float m_rightText = 0.0f, m_leftText = 0.0f;
};
