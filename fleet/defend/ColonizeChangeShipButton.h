#pragma once
// One of the player's colonize stations where the player picks one: the change list of
// the colonize ship screen and the defence editor's station switcher. The row shows
// what its last refresh read; nothing in it watches the record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIArgs.h"

class ColonizeChangeShipButton : public plat::bind::Context {
 public:
  // Opens the rename pop-up with [uid]; installed with the colonize screens, nothing
  // before that.
  static inline std::function<void(const Corvane::UI::UIArgs&)> openChangeName;

  explicit ColonizeChangeShipButton(std::shared_ptr<ColonizeStation> station);

  std::int32_t shipUID = 0;
  std::shared_ptr<ColonizeStation> myShip;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> SignProperty;
  plat::bind::Property<std::string> SignToggleProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  // The display name as typed: its markup escaped for the label.
  plat::bind::Property<std::string> NameProperty;
  // Bound, never set.
  plat::bind::Property<std::string> SkinNameProperty;
  // The template's names: the population and the turret count.
  plat::bind::Property<std::int32_t> CystalProperty{0};
  plat::bind::Property<std::int32_t> MetalProperty{0};

  bool Toggle() const { return ToggleProperty.get(); }
  void Toggle(bool v) { ToggleProperty.set(v); }
  const std::string& Icon() const { return IconProperty.get(); }
  const std::string& Sign() const { return SignProperty.get(); }
  const std::string& SignToggle() const { return SignToggleProperty.get(); }
  std::int32_t Level() const { return LevelProperty.get(); }
  const std::string& Name() const { return NameProperty.get(); }
  void Name(std::string v) { NameProperty.set(std::move(v)); }
  std::int32_t Cystal() const { return CystalProperty.get(); }
  std::int32_t Metal() const { return MetalProperty.get(); }

  // Fills the row from the record (none leaves it as it was).
  void refresh(std::shared_ptr<ColonizeStation> station);
  // The state sprites of myShip; states without sprites keep the previous ones.
  void SetSignIcon();
  void ChangeName();
};
