/*
 * Turns a list of blueprints over one at a time on a single card, or sets an old blueprint beside
 * a new one, and sends the player's choice to BlueMapManager. show reads the arguments, picks the
 * page and the effect anchor, then starts the model; RefreshOnePage draws the card at
 * bluePrintIndex and comes back to itself through two delays until the list ends. isPlayOver holds
 * back the background tap until then. attrReset has to be set before show, which uses it for the
 * anchor and the card rows. The buttons close through ExitPanel, which stops the delays before the
 * object is destroyed.
 */
#include "strategy/blueprints/POP_ExtractBlueprint.h"

#include <any>

#include "base/blueprints/BlueMapManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "player/Player.h"
#include "strategy/blueprints/RevealCard.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

namespace {

// The bound is exclusive: grade 6 gets the effect that stays, grade 5 the temporary one.
constexpr std::int32_t kLastingGradeAbove = 5;

void clearEffects() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
}

void confirm(std::string_view key, std::function<void()> onYes) {
  Corvane::UI::UITopManager::popDialog(localizedText(key), {}, std::move(onYes), true);
}

}  // namespace

POP_ExtractBlueprint_Model::POP_ExtractBlueprint_Model(plat::Ref<POP_ExtractBlueprint> view) : m_view(std::move(view)) {
  registerProperty("Icon", IconProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerCollection("PropertyList", PropertyList);
  registerProperty("ShowSkill", ShowSkillProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerProperty("SkillLable", SkillLableProperty);
  registerProperty("OldIcon", OldIconProperty);
  registerProperty("OldBGSprite", OldBGSpriteProperty);
  registerProperty("OldSkillIcon", OldSkillIconProperty);
  registerProperty("OldSkillLable", OldSkillLableProperty);
  registerCollection("OldPropertyList", OldPropertyList);
  registerProperty("AttrReset", AttrResetProperty);
  registerCommand("ChooseOld", [this] { ChooseOld(); });
  registerCommand("ChooseNew", [this] { ChooseNew(); });
  registerCommand("AttrResetSure", [this] { AttrResetSure(); });
  registerCommand("AttrResetCancel", [this] { AttrResetCancel(); });
  registerCommand("CloseBlackBG", [this] { CloseBlackBG(); });
}

// Draws one card and schedules the next call of itself. With three blueprints the cards are drawn
// at 0, 1.5 and 3.0 s, the last one turns at 3.5 s and isPlayOver is set at 4.0 s.
void POP_ExtractBlueprint_Model::RefreshOnePage() {
  POP_ExtractBlueprint* view = m_view.get();
  if (!view) return;
  isPlayOver = false;
  // A high grade's effect stays until it is cleared, so the previous card's must go before this
  // card is drawn.
  clearEffects();
  // An empty list or a null entry ends the run at once, so isPlayOver must be set here: no delay
  // is left to do it.
  if (bluePrintIndex >= view->blueprints.size() || !view->blueprints[bluePrintIndex]) {
    isPlayOver = true;
    return;
  }
  Blueprint& card = *view->blueprints[bluePrintIndex];
  FillRevealCard(card, IconProperty, BGSpriteProperty, PropertyList);
  if (view->attrReset) {
    for (const auto& row : PropertyList.items()) {
      row->AttrResetProperty.set(true);
      row->popBlueprint = plat::Ref<POP_ExtractBlueprint>(view);
    }
    AttrResetProperty.set(true);
  }
  // A weaponSid of 0 means no skill. Icon and label then keep the last card's values, and
  // ShowSkill alone tells the layout so.
  ShowSkillProperty.set(card.weaponSid != 0);
  if (card.weaponSid != 0) {
    SkillIconProperty.set(card.GetSkillIcon());
    SkillLableProperty.set(card.GetSkillName());
  }
  if (plat::ui::PlayTween* tween = view->playTween.get()) tween->Play(true);
  // Read now, so that the delayed step does not depend on the list still holding this card.
  const std::int32_t grade = card.RealLevel();
  turn_.start(POP_ExtractBlueprint::kTurnSeconds, [this, grade] {
    POP_ExtractBlueprint* shown = m_view.get();
    if (!shown) return;
    SoundKit::playSound("flopCard");
    plat::GameObject* anchor = shown->blueprintEqui.get();
    const plat::Vector3 at = anchor ? anchor->transform().position() : plat::Vector3{};
    if (UIEffectManager* effects = UIEffectManager::Instance()) {
      if (grade > kLastingGradeAbove) {
        effects->ShowPermenantEffect("UI_Eff_once_bluemap_up", at);
      } else {
        effects->ShowTemporaryEffect("UI_Eff_once_bluemap_down", at);
      }
    }
    // Advanced only once the card has turned, so the call from next_ finds the following one. With
    // two delays, neither is restarted from inside its own callback.
    ++bluePrintIndex;
    if (bluePrintIndex < shown->blueprints.size()) {
      next_.start(POP_ExtractBlueprint::kNextCardSeconds, [this] { RefreshOnePage(); });
    } else {
      next_.start(POP_ExtractBlueprint::kOverSeconds, [this] { isPlayOver = true; });
    }
  });
}

// The old card is filled at once, with no turn or effect; the new one then goes through the same
// steps as on the single page.
void POP_ExtractBlueprint_Model::RefreshTwoPage() {
  POP_ExtractBlueprint* view = m_view.get();
  if (!view || !view->oldBlueprint) return;
  Blueprint& old = *view->oldBlueprint;
  FillRevealCard(old, OldIconProperty, OldBGSpriteProperty, OldPropertyList);
  if (old.weaponSid != 0) {
    OldSkillIconProperty.set(old.GetSkillIcon());
    OldSkillLableProperty.set(old.GetSkillName());
  }
  RefreshOnePage();
}

void POP_ExtractBlueprint_Model::ChooseOld() {
  POP_ExtractBlueprint* view = m_view.get();
  if (!view) return;
  // The uid is copied and the view held as a Ref because the answer comes later, when the pop-up
  // may be gone. The choice is still sent then; only ExitPanel is skipped.
  const std::int32_t uid = view->oldBlueprint ? view->oldBlueprint->uid : 0;
  const bool hasOld = view->oldBlueprint != nullptr;
  const plat::Ref<POP_ExtractBlueprint> pop(view);
  confirm("Sure_Map_Reset_Choose_Old", [uid, hasOld, pop] {
    if (BlueMapManager* manager = BlueMapManager::Find(); manager && hasOld) manager->SendChooseMap(uid);
    if (POP_ExtractBlueprint* open = pop.get()) open->ExitPanel();
  });
}

void POP_ExtractBlueprint_Model::ChooseNew() {
  POP_ExtractBlueprint* view = m_view.get();
  if (!view) return;
  // The front of the list is the new blueprint. With an empty list or a null front, a yes just
  // closes the pop-up.
  const bool hasNew = !view->blueprints.empty() && view->blueprints.front();
  const std::int32_t uid = hasNew ? view->blueprints.front()->uid : 0;
  const plat::Ref<POP_ExtractBlueprint> pop(view);
  confirm("Sure_Map_Reset_Choose", [uid, hasNew, pop] {
    if (BlueMapManager* manager = BlueMapManager::Find(); manager && hasNew) manager->SendChooseMap(uid);
    if (POP_ExtractBlueprint* open = pop.get()) open->ExitPanel();
  });
}

void POP_ExtractBlueprint_Model::CloseBlackBG() {
  POP_ExtractBlueprint* view = m_view.get();
  // The background tap closes the plain reveal alone. The two-page and attribute modes wait for a
  // decision, so they need one of their buttons.
  if (!view || !isPlayOver || view->pageType != POP_ExtractBlueprint::Type_One || view->attrReset) return;
  view->ExitPanel();
}

void POP_ExtractBlueprint_Model::AttrResetSure() {
  POP_ExtractBlueprint* view = m_view.get();
  if (!view) return;
  // -1 means no attribute is picked; the pop-up stays open so that one still can be.
  if (view->attrIndex == -1) {
    Corvane::UI::UITopManager::popWarning("Reset_Attr_Tip4");
    return;
  }
  // Key and uid are copied before ExitPanel, which destroys the object; nothing after that call
  // reads the view or the model.
  const std::int32_t key = view->attrIndex;
  const std::int32_t uid = !view->blueprints.empty() && view->blueprints.front() ? view->blueprints.front()->uid : 0;
  view->ExitPanel();
  BlueMapManager* manager = BlueMapManager::Find();
  const std::int32_t cost = manager && manager->m_restmapInfo ? manager->m_restmapInfo->attrResetCost : RestMapInfo::kAttrResetCost;
  // A balance equal to the cost is enough: at a cost of 3, 3 coins pass and 2 bring the warning.
  // Without a player the balance counts as 0.
  if ((Player::player ? Player::player->BlueprintAttrDisplaceCoin() : 0) < cost) {
    Corvane::UI::UITopManager::popWarning("BlueprintAttrDisplaceCard_Not_Enough");
    return;
  }
  if (manager) manager->SendResetAttr(uid, key);
}

void POP_ExtractBlueprint_Model::AttrResetCancel() {
  if (POP_ExtractBlueprint* view = m_view.get()) view->ExitPanel();
}

// Both delays capture the model as a plain pointer, so they must be cancelled before it goes away.
void POP_ExtractBlueprint_Model::StopSteps() {
  turn_.cancel();
  next_.cancel();
}

void POP_ExtractBlueprint::Awake() {
  plat::GameObject& root = gameObject();
  onePage = plat::Ref<plat::GameObject>(root.FindChild("OneBlueprintPage"));
  twoPage = plat::Ref<plat::GameObject>(root.FindChild("TwoBlueprintPage"));
  playTween = plat::Ref<plat::ui::PlayTween>(root.GetComponentInChildren<plat::ui::PlayTween>(true));
  m_model = std::make_shared<POP_ExtractBlueprint_Model>(plat::Ref<POP_ExtractBlueprint>(this));
  initContext(m_model);
}

void POP_ExtractBlueprint::OnDestroy() {
  // Covers a destruction that did not pass through hide; m_model is still null if Awake never ran.
  if (m_model) m_model->StopSteps();
}

void POP_ExtractBlueprint::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show({});
  blueprints.clear();
  m_model->bluePrintIndex = 0;
  if (!args.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so such an
    // argument leaves the list empty.
    if (const auto* list = std::any_cast<std::vector<std::shared_ptr<Blueprint>>>(&args[0])) blueprints = *list;
  }
  const auto* old = args.size() > 1 ? std::any_cast<std::shared_ptr<Blueprint>>(&args[1]) : nullptr;
  plat::GameObject& root = gameObject();
  if (old) {
    if (onePage) onePage->SetActive(false);
    if (twoPage) twoPage->SetActive(true);
    pageType = Type_Two;
    oldBlueprint = *old;
    blueprintEqui = plat::Ref<plat::GameObject>(root.FindChild("TwoBlueprintPage/NewBlueMap"));
  } else {
    if (onePage) onePage->SetActive(true);
    if (twoPage) twoPage->SetActive(false);
    pageType = Type_One;
    oldBlueprint.reset();
    blueprintEqui = plat::Ref<plat::GameObject>(
        root.FindChild(attrReset ? "OneBlueprintPage/BlueMapAttrResetChoose" : "OneBlueprintPage/BlueMapEquipment"));
  }
  if (pageType == Type_Two) {
    m_model->RefreshTwoPage();
  } else {
    m_model->RefreshOnePage();
  }
}

void POP_ExtractBlueprint::hide() {
  // Delays left running would bring a new effect up after the clearing below.
  m_model->StopSteps();
  clearEffects();
  UIInterface::hide();
}

void POP_ExtractBlueprint::ExitPanel() {
  hide();
  plat::Destroy(gameObject());
}
