#pragma once
// The base warehouse cell: one grid cell of a warehouse tab with its selection mark,
// level text, icon, quality colour and whether it shows an item. A cell of a unit
// with a running upgrade overrides UpgradeCancel to drop that upgrade.
#include <string>
#include <string_view>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class StorageButton : public plat::ui::ItemContext {
 public:
  StorageButton();
  ~StorageButton() override = default;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> TurretLevelProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<bool> HasItemProperty{false};

  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool v) { ToggleProperty.set(v); }
  const std::string& TurretLevel() const { return TurretLevelProperty.get(); }
  void TurretLevel(const std::string& v) { TurretLevelProperty.set(v); }
  const std::string& Icon() const { return IconProperty.get(); }
  void Icon(const std::string& v) { IconProperty.set(v); }
  const std::string& Quality() const { return QualityProperty.get(); }
  void Quality(const std::string& v) { QualityProperty.set(v); }
  bool HasItem() const { return HasItemProperty.get(); }
  void HasItem(bool v) { HasItemProperty.set(v); }

  // A temporary UI effect at the cell's widget; nothing while the cell has none.
  void PlayEffect(std::string_view name) const;

  // Nothing in the base.
  virtual void UpgradeCancel() {}
};
