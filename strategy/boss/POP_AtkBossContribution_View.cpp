/*
 * Fills and closes the contribution ranking pop-up. show hands the entries it was given to the
 * model, which rebuilds its bound row list from them. The bound close command goes the other way,
 * through the model's reference to the view, which then hides and destroys itself.
 */
#include "strategy/boss/POP_AtkBossContribution_View.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

POP_AtkBossContribution_Model::POP_AtkBossContribution_Model(plat::Ref<POP_AtkBossContribution_View> view)
    : view_(std::move(view)) {
  registerCollection("RankList", RankList);
  registerCommand("ExitPage", [this] { ExitPage(); });
}

void POP_AtkBossContribution_Model::ExitPage() {
  if (POP_AtkBossContribution_View* view = view_.get()) view->ExitPage();
}

void POP_AtkBossContribution_Model::RefreshPage(const std::vector<Proto::PlayerContribution>& entries) {
  RankList.clear();
  for (const Proto::PlayerContribution& entry : entries) RankList.add(std::make_shared<AttackBossContriRankItem>(entry));
}

void POP_AtkBossContribution_View::Awake() {
  model = std::make_shared<POP_AtkBossContribution_Model>(plat::Ref<POP_AtkBossContribution_View>(this));
  initContext(model);
}

void POP_AtkBossContribution_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  using Entries = std::vector<Proto::PlayerContribution>;
  // Without an entry vector as the first argument the rows stay as they were; an empty vector
  // clears them.
  if (const Entries* entries = Corvane::UI::ArgAt<Entries>(args, 0)) model->RefreshPage(*entries);
}

void POP_AtkBossContribution_View::ExitPage() {
  hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
