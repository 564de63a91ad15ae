#pragma once
// The rules panel: an ordinary panel opened by its tag Rules; it shows the
// main status bar beside it and goes back through the panel manager.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Rules_Model : public Corvane::UI::UIModel {};

class Rules_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<Rules_Model> model;

  Rules_View() = default;
  Rules_View(const Rules_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}
};
