#pragma once
// UIMapUnit_View / UIMapUnit_Model: a cell card panel with two bound texts (lv, type).
// It has no panel tag; nothing opens it or sets its texts.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class UIMapUnit_Model : public Corvane::UI::UIModel {
 public:
  UIMapUnit_Model();

  plat::bind::Property<std::string> lv;
  plat::bind::Property<std::string> type;
};

class UIMapUnit_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<UIMapUnit_Model> model;

  UIMapUnit_View() = default;
  UIMapUnit_View(const UIMapUnit_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void back() override {}
  void Clear() override {}
};
