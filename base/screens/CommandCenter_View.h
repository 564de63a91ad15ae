#pragma once
// The command centre screen (panel CommandCenter): the capacities the owned
// centre grants at its level. The model follows every finished centre upgrade
// for the life of the panel object, shown or not; the screen sends nothing.
// Main thread only.
#include <cstdint>
#include <memory>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class CommandCenter_Model : public Corvane::UI::UIModel {
 public:
  CommandCenter_Model();

  plat::bind::Property<std::int32_t> CrystalCapProperty{0};
  plat::bind::Property<std::int32_t> MetalCapProperty{0};
  plat::bind::Property<std::int32_t> EnergyCapProperty{0};
  plat::bind::Property<std::int32_t> EnergyProProperty{0};
  plat::bind::Property<std::int32_t> MineCapProperty{0};

  // Reads the owned centre; without a player or a centre it logs a warning and
  // keeps the values shown.
  void refreshCap();
  // A finished command centre refreshes the values; any other building, or
  // none, is ignored.
  void HandleBuildOverEvent(const std::shared_ptr<Building>& building);

 private:
  Messenger::Subscription buildOver_;
};

class CommandCenter_View : public Corvane::UI::UIInterface {
 public:
  CommandCenter_View() = default;
  CommandCenter_View(const CommandCenter_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<CommandCenter_Model> model;
  // The opening tween on the panel's own object; may be missing.
  plat::Ref<plat::ui::PlayTween> myTween;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}
};
