/*
 * Runs the award pop-up in two steps: show stores title and icons in the model and starts the
 * chest drop, and the bound cells are made only after the landing and opening callbacks have run.
 * The plain awardList holds the icons over that wait, while AwardList is what the panel displays.
 */
#include "commerce/activity/POP_GetAwardSuccess.h"

#include <utility>

#include "commerce/chest/ChestStageBehavior.h"
#include "platform/core/Engine.h"
#include "commerce/activity/PanelParts.h"
#include "ui/services/effects/UIEffectManager.h"

POP_GetAwardSuccess_Model::POP_GetAwardSuccess_Model(plat::Ref<POP_GetAwardSuccess> view) : m_view(std::move(view)) {
  registerProperty("Title", TitleProperty);
  registerCollection("AwardList", AwardList);
  registerCommand("ExitPage", [this] {
    // The view is held weakly, so a command that arrives after the panel is gone does nothing.
    if (POP_GetAwardSuccess* panel = m_view.get()) panel->ExitPage();
  });
}

void POP_GetAwardSuccess_Model::RefreshPage(const Corvane::UI::UIArgs& args) {
  // Cleared before the arguments are checked, so a short argument list leaves no icons from an
  // earlier show.
  awardList.clear();
  if (args.size() > 1) {
    TitleProperty.set(Corvane::UI::ArgText(args[0]).value_or(std::string()));
    if (const auto* icons = Corvane::UI::ArgAt<std::vector<Proto::Icon>>(args, 1)) awardList = *icons;
  }
  // Without a chest the awards show at once.
  if (!panel_parts::dropChest(*this, kChest, [this] { OnDropHandler(); })) OpenChestHandle();
}

void POP_GetAwardSuccess_Model::OnDropHandler() {
  panel_parts::openChest(*this, [this] { OpenChestHandle(); });
}

void POP_GetAwardSuccess_Model::OpenChestHandle() {
  // Emptied first, so a second run replaces the cells instead of doubling them.
  AwardList.clear();
  for (const Proto::Icon& icon : awardList) AwardList.add(std::make_shared<ActivityAwardItem>(icon));
}

void POP_GetAwardSuccess::Awake() {
  m_model = std::make_shared<POP_GetAwardSuccess_Model>(plat::Ref<POP_GetAwardSuccess>(this));
  viewPort_tl = panel_parts::childRef(gameObject(), "viewPort_tl");
  viewPort_br = panel_parts::childRef(gameObject(), "viewPort_br");
  initContext(m_model);
}

void POP_GetAwardSuccess::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show({});
  // The stage draws between the pop-up's two corners, seen by the UI camera.
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    // The stage is placed and shown before RefreshPage, which may drop the chest onto it at once.
    stage->PointViewport(viewPort_tl, viewPort_br);
    stage->ShowStage();
  }
  m_model->RefreshPage(args);
}

void POP_GetAwardSuccess::hide() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->HideStage();
  m_model->AwardList.clear();
  Corvane::UI::UIInterface::hide();
}

void POP_GetAwardSuccess::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}
