#pragma once
// The least main screen the login road needs until the home hub brings its
// own: a "MainScreen" panel that shows the commander's name, level and coins
// from the player record. Its template is written in code and served only
// when the package holds no "MainScreen" template.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/template/Template.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class MainScreenStandIn_Model : public Corvane::UI::UIModel {
 public:
  MainScreenStandIn_Model();

  plat::bind::Property<std::string> RoleNameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> CoinProperty;

  // Reads the current player record; dashes when there is none.
  void Refresh();
};

class MainScreenStandIn_View : public Corvane::UI::UIInterface {
 public:
  MainScreenStandIn_View() = default;
  MainScreenStandIn_View(const MainScreenStandIn_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}

  std::shared_ptr<MainScreenStandIn_Model> model;
};

// Registers the view's component name. Idempotent.
void RegisterMainScreenStandIn();
// The stand-in's template, named "MainScreen".
std::shared_ptr<const plat::ui::Template> MainScreenStandInTemplate();
