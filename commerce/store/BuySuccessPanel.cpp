/*
 * Shows a bought gift package and plays its chest. ShowMySelf takes the goods row id, fits and
 * shows the chest stage, hides the home scene, then lets the model look up the goods and drop the
 * chest. From there the stage's callbacks carry control: OnDropHandler asks for the opening, and
 * OpenChestHandle fills GiftList from the gearList read before the drop. HideMySelf puts the scene
 * back and empties the cells.
 */
#include "commerce/store/BuySuccessPanel.h"

#include <utility>

#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/StoreViewManager.h"
#include "core/scene/SceneReference.h"
#include "platform/bind/ListRefresh.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

void setMainSceneVisible(bool visible) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(visible);
}

// No value means either no argument, which is silent, or one that does not parse as a 16-bit
// number, which is logged.
std::optional<std::int16_t> sidArg(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return std::nullopt;
  const auto text = Corvane::UI::ArgText(args[0]);
  if (const auto sid = text ? plat::text::TryParse<std::int16_t>(*text) : std::nullopt) return sid;
  plat::log::warning("BuySuccessPanel: argument 0 is not a goods row id");
  return std::nullopt;
}

}  // namespace

BuySuccessPanel_Model::BuySuccessPanel_Model(plat::Ref<BuySuccessPanel> view) : m_view(std::move(view)) {
  registerProperty("GiftPackageName", GiftPackageNameProperty);
  registerCollection("GiftList", GiftList);
  registerCommand("CloseChest", [this] {
    if (BuySuccessPanel* panel = m_view.get()) panel->HideMySelf();
  });
}

void BuySuccessPanel_Model::GetGears(std::int16_t sid) { gearList = PackGears(sid, true, goods); }

void BuySuccessPanel_Model::RefreshPage() {
  if (!goods) {
    // A gift the store holds no more shows no name of an earlier one.
    GiftPackageNameProperty.set({});
    return;
  }
  GiftPackageNameProperty.set(plat::ui::Localization::Get(goods->name));
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    // The stage holds this callback until 0.7 s after the landing, and the model may be gone by
    // then. The captured this is therefore touched only while the handle still resolves.
    const plat::bind::Handle<plat::bind::Context> alive = handle();
    stage->SpawnChest(kChest, [this, alive] {
      if (alive.get()) OnDropHandler();
    });
  }
}

void BuySuccessPanel_Model::OnDropHandler() {
  ChestStageBehavior* stage = ChestStageBehavior::Instance();
  if (!stage) return;
  const plat::bind::Handle<plat::bind::Context> alive = handle();
  stage->OpendChest([this, alive] {
    if (alive.get()) OpenChestHandle();
  });
}

void BuySuccessPanel_Model::RefreshGiftList() {
  RefreshListInPlace(
      GiftList, gearList, [](const std::shared_ptr<Props>& prop) { return std::make_shared<GiftItem>(*prop); },
      [](GiftItem& cell, const std::shared_ptr<Props>& prop) { cell.Refresh(*prop); });
}

void BuySuccessPanel::Awake() {
  auto child = [this](const char* path) {
    plat::GameObject* found = gameObject().FindChild(path);
    return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
  };
  viewPort_tl = child("Chest3D/TL_Anchor");
  viewPort_br = child("Chest3D/BR_Anchor");
  m_model = std::make_shared<BuySuccessPanel_Model>(plat::Ref<BuySuccessPanel>(this));
  initContext(m_model);
}

void BuySuccessPanel::ShowMySelf(const Corvane::UI::UIArgs& args) {
  if (!CanShow()) return;
  // Without a readable id giftSid keeps its last value, 0 at first.
  if (const auto sid = sidArg(args)) giftSid = *sid;
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) {
    stage->PointViewport(viewPort_tl, viewPort_br);
    stage->ShowStage();
  }
  setMainSceneVisible(false);
  // GetGears goes first: it sets goods, which RefreshPage tests before it drops a chest.
  m_model->GetGears(giftSid);
  m_model->RefreshPage();
}

void BuySuccessPanel::HideMySelf() {
  if (!CanHide()) return;
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  // Also ends a drop still under way, so a hide before the landing starts no opening.
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->HideStage();
  setMainSceneVisible(true);
  Clear();
}

void BuySuccessPanel::Clear() {
  if (m_model) m_model->GiftList.clear();
}
