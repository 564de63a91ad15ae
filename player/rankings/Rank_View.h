#pragma once
// The least of the leaderboard panel "Rank": its one int argument, the tab it opens on, is
// recorded in the model (the first tab when none or another kind is given). Tab 8 is the
// corps boss ranking.
#include <cstdint>
#include <memory>

#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Rank_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t kCorpsBossTab = 8;
  std::int32_t tab = 0;
};

class Rank_View : public Corvane::UI::UIInterface {
 public:
  Rank_View() = default;
  Rank_View(const Rank_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Rank_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
};
