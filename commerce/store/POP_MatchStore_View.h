#pragma once
// The least of the match store pop-up (tag POP_MatchStore_View): its one int argument, the
// store type, is recorded in the model (1 when none or another kind is given; 2 the camp
// war store, 4 the corps boss store).
#include <cstdint>
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_MatchStore_Model : public Corvane::UI::UIModel {
 public:
  std::int32_t storeType = 1;
};

class POP_MatchStore_View : public Corvane::UI::UIInterface {
 public:
  POP_MatchStore_View() = default;
  POP_MatchStore_View(const POP_MatchStore_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_MatchStore_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
};
