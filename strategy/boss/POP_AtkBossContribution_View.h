#pragma once
// The attackers' contribution ranking against a boss, "POP_AtkBossContribution":
// one row per player in the order received; a new ranking replaces the rows.
#include <memory>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"
#include "strategy/boss/AttackBossContriRankItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_AtkBossContribution_View;

class POP_AtkBossContribution_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_AtkBossContribution_Model(plat::Ref<POP_AtkBossContribution_View> view = {});

  plat::bind::ObservableList<AttackBossContriRankItem> RankList;

  void ExitPage();
  void RefreshPage(const std::vector<Proto::PlayerContribution>& entries);

 private:
  plat::Ref<POP_AtkBossContribution_View> view_;
};

class POP_AtkBossContribution_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTemplate = "POP_AtkBossContribution";

  std::shared_ptr<POP_AtkBossContribution_Model> model;

  POP_AtkBossContribution_View() = default;
  POP_AtkBossContribution_View(const POP_AtkBossContribution_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  // Arguments: the ranking entries.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up.
  void ExitPage();
};
