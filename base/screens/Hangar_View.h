#pragma once
// The hangar screen (panel hangar): the ship capacity the owned hangar grants.
// Read on show only; the screen sends nothing. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/bind/Property.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Hangar_Model : public Corvane::UI::UIModel {
 public:
  Hangar_Model();

  plat::bind::Property<std::int32_t> HangarCapProperty{0};

  // The owned hangar's storePop; without a player or a hangar the value stays.
  void refreshCap();
};

class Hangar_View : public Corvane::UI::UIInterface {
 public:
  Hangar_View() = default;
  Hangar_View(const Hangar_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Hangar_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}
};
