#pragma once
// The cells of the shipyard screen's equipment and modification pages.
// SEMaterialButton: one material or metal need. ShipAttributeItem: one attribute line
// of the modification equipment. ShipEquipButton: one piece of the selected ship's
// equipment with what its next level costs and gives, and its upgrade command.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/math/Vector3.h"
#include "platform/ui/binding/ItemContext.h"

class Equipment;
class Ship;

// The level of the player's command centre; 0 without one.
std::int32_t CommandCentreLevel();

class SEMaterialButton : public plat::ui::ItemContext {
 public:
  SEMaterialButton();
  SEMaterialButton(const std::string& icon, const std::string& name, const std::string& needText, bool hasItem,
                   const std::string& quality);
  SEMaterialButton(const std::string& icon, std::int64_t required, std::int64_t owned);

  plat::bind::Property<std::string> MaterialIconProperty, MaterialNameProperty, MaterialNeedProperty, QualityProperty;
  plat::bind::Property<bool> HasItemProperty{false};

  void Refresh(const std::string& icon, const std::string& name, const std::string& needText, bool hasItem,
               const std::string& quality);
  // "[C74242]required[-]/owned" when short, else "[DCDCDC]required[-]/owned", both abbreviated.
  void Refresh(const std::string& icon, std::int64_t required, std::int64_t owned);

 private:
  void registerAll();
};

class ShipAttributeItem : public plat::ui::ItemContext {
 public:
  ShipAttributeItem(std::int32_t type, float value, std::int32_t numberType);
  ShipAttributeItem(std::int32_t type, float value, float maximum, std::int32_t numberType);

  plat::bind::Property<std::string> TitleProperty, NowValueProperty, MaxValueProperty;
  plat::bind::Property<float> PercentProperty{0.0f};

  void Refresh(std::int32_t type, float value, std::int32_t numberType);
  void Refresh(std::int32_t type, float value, float maximum, std::int32_t numberType);

 private:
  void registerAll();
};

class ShipEquipButton : public plat::ui::ItemContext, public std::enable_shared_from_this<ShipEquipButton> {
 public:
  using UpgradeCallback = std::function<void(const std::shared_ptr<ShipEquipButton>&)>;

  ShipEquipButton(std::shared_ptr<Equipment> equipment, std::shared_ptr<Ship> holder, UpgradeCallback callback);

  std::shared_ptr<Equipment> m_equip;
  std::shared_ptr<Ship> m_holder;
  UpgradeCallback upgradeCallback;
  // The world position of the cell's child "Equip", taken the first time an upgrade
  // effect needs it (zero until then).
  plat::Vector3 pos{};

  plat::bind::Property<std::string> LevelProperty, IconProperty, QualityProperty, EquipNameProperty, AtrIconProperty,
      AtrValueProperty, AtrAddProperty, CostProperty, TipProperty, UpgradeColorProperty;
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<bool> IsMaxProperty{false}, NotOpenProperty{false}, ShowGetMaterialProperty{false};
  plat::bind::ObservableList<SEMaterialButton> MaterialList;

  void Refresh(std::shared_ptr<Equipment> equipment, std::shared_ptr<Ship> holder);
  void Refresh() { Refresh(m_equip, m_holder); }
  void OnMetalChange(std::int32_t metal);
  std::string GetAtrIcon(std::int32_t type) const;
  // Commands.
  void Upgrade();
  void GetMaterial();

 private:
  // The level-up effects of a sent upgrade, while the cell has its object on screen.
  void PlayUpgradeEffects(const Equipment& next);
};
