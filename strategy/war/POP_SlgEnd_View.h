#pragma once
// The war-end pop-up "POP_SlgEnd" in its least form: showing it ends the map
// war's kind in the model. Its labels and where closing it leads come later.
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_SlgEnd_Model : public Corvane::UI::UIModel {};

class POP_SlgEnd_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<POP_SlgEnd_Model> m_model;

  POP_SlgEnd_View() = default;
  POP_SlgEnd_View(const POP_SlgEnd_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
};
