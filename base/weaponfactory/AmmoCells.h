#pragma once
// The cells of the weapon production panel. AmmoButton: one weapon row with its
// lock, owned count and per-unit costs; its count label pops once after a finish
// now. AmmoBuildButton: one of the five queue slots. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "base/storage/StorageButton.h"
#include "core/tables/rows/Combat.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/production/PipelineData.h"

namespace plat::ui {
class Tweener;
}

// The icon of a weapon row, "Icon_ammo_02" when its buildIconPath is empty.
std::string AmmoIcon(const std::string& buildIconPath);

class AmmoButton : public StorageButton {
 public:
  explicit AmmoButton(std::shared_ptr<Ammo> ammo);

  std::shared_ptr<Ammo> m_Ammo;
  std::int8_t AmmoType = 0;
  plat::Ref<plat::GameObject> pos;
  plat::Ref<plat::ui::Tweener> Tweenscale;
  bool isPlay = false;

  plat::bind::Property<bool> IsCrystalProperty{false};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::int32_t> CountProperty{0};
  plat::bind::Property<std::string> MetalProperty;
  plat::bind::Property<std::string> CrystalProperty;
  plat::bind::Property<std::string> TipProperty;

  bool IsLock() const { return IsLockProperty.get(); }

  // Fills the cell from the row; a locked cell shows the factory level it needs and no count.
  void RefreshAmmo(std::shared_ptr<Ammo> ammo);
  // Marks the widget object with the row id, for grids sorted by it.
  void SetSid();
  // Keeps the count label and its tween, and runs SetSid.
  void ItemObjectInit(plat::GameObject& object) override;
  // End of the count label's tween: once played forward, it plays back.
  void OnFinished();
  // The count label pops (forward now, back at its end).
  void PlayCount();

 private:
  plat::bind::Subscription tweenEnd_;
};

class AmmoBuildButton : public plat::ui::ItemContext {
 public:
  AmmoBuildButton();

  std::int8_t m_AmmoType = 0;

  plat::bind::Property<std::int32_t> BuildCountProperty{0};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> IsEmptyProperty{true};

  bool IsEmpty() const { return IsEmptyProperty.get(); }
  std::int32_t BuildCount() const { return BuildCountProperty.get(); }

  // Shows the entry; an entry without units leaves the slot empty.
  void Refresh(const PipelineData& entry);
  // Empty; the icon stays.
  void Reset();
};

// The weapon localisation text of "WeaponFactory_limit_tip" with the needed factory level.
std::string WeaponFactoryLimitTip(std::int32_t needLevel);
// The localised "LV" and the level, as "{0}{1}".
std::string AmmoLevelText(std::int32_t level);
