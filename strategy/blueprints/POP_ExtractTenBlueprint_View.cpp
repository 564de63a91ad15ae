/*
 * Fills ten card slots one after another with the blueprints fitted to the 3v3 ships, each fitted
 * one with a sound and, a little later, an effect chosen by its grade. The view's show subscribes
 * and then calls GetShips; the refresh event leads to ShowCardList, which schedules every card up
 * front as a delay in steps_. Clearing steps_ therefore stops the whole run, and hide, OnDestroy
 * and a new run all do so.
 */
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"

#include <algorithm>

#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// Grades above this turn over with the bright effect.
constexpr std::int32_t kPlainGradeTop = 5;

}  // namespace

POP_ExtractTenBlueprint_Model::POP_ExtractTenBlueprint_Model(plat::Ref<POP_ExtractTenBlueprint_View> view)
    : m_view(std::move(view)) {
  // The slots exist before the list is registered and are never added to or removed here, so
  // at(slot) holds for 0 to 9.
  for (std::size_t i = 0; i < kSlots; ++i) ExtractBlueprintList.add(std::make_shared<BlueMapItem>());
  registerCollection("ExtractBlueprintList", ExtractBlueprintList);
  registerCommand("NextClick", [this] { NextClick(); });
}

void POP_ExtractTenBlueprint_Model::ShowCardList() {
  StopCards();
  playOver = false;
  std::size_t scheduled = 0;
  for (const std::shared_ptr<Ship>& ship : Slg3v3Manager::Ships().values()) {
    if (scheduled == kSlots) break;
    // A null ship still takes a slot and its half second. Slot 3 turns 1.5 s after the start.
    const std::size_t slot = scheduled++;
    std::shared_ptr<Blueprint> blueprint = ship ? ship->EquipedBPData : nullptr;
    steps_.emplace_back().start(kCardSeconds * static_cast<float>(slot), [this, slot, blueprint, ship] { showCard(slot, blueprint, ship); });
  }
  // Ten cards may be dismissed 0.5 s after the run; fewer 0.5 s after the last card.
  const float over = scheduled >= kSlots ? kCardSeconds : kCardSeconds * static_cast<float>(std::max<std::size_t>(scheduled, 1));
  // With three ships the cards turn at 0, 0.5 and 1.0 s and this fires at 1.5 s. With none, the
  // floor of one gives 0.5 s, so an empty pop-up can still be closed.
  steps_.emplace_back().start(over, [this] { playOver = true; });
}

void POP_ExtractTenBlueprint_Model::showCard(std::size_t slot, const std::shared_ptr<Blueprint>& blueprint,
                                             const std::shared_ptr<Ship>& ship) {
  // A ship without a fitted blueprint leaves its slot empty.
  if (!blueprint || !ship) return;
  const std::shared_ptr<BlueMapItem> card = ExtractBlueprintList.at(slot);
  card->SetBlueMap(blueprint, *ship);
  SoundKit::playSound("flopCard");
  const char* effect = blueprint->RealLevel() > kPlainGradeTop ? kGoodEffect : kPlainEffect;
  const float delay = m_view ? m_view->effectdelayTime : POP_ExtractTenBlueprint_View::kEffectDelaySeconds;
  // Added while a step of steps_ is itself running: a deque keeps its elements in place on
  // emplace_back, where a vector could move the running one. The card is captured as a shared
  // pointer, and its widget is looked up only when the effect is due.
  steps_.emplace_back().start(delay, [card, effect] {
    plat::GameObject* widget = card->itemObject.get();
    UIEffectManager* effects = UIEffectManager::Instance();
    if (widget && effects) effects->ShowPermenantEffect(effect, widget->transform().position());
  });
}

void POP_ExtractTenBlueprint_Model::NextClick() {
  if (!playOver) return;
  if (POP_ExtractTenBlueprint_View* view = m_view.get()) view->ExitPage();
}

void POP_ExtractTenBlueprint_View::Awake() {
  effectdelayTime = kEffectDelaySeconds;
  m_model = std::make_shared<POP_ExtractTenBlueprint_Model>(plat::Ref<POP_ExtractTenBlueprint_View>(this));
  initContext(m_model);
}

void POP_ExtractTenBlueprint_View::OnDestroy() {
  subscriptions_.clear();
  if (m_model) m_model->StopCards();
}

void POP_ExtractTenBlueprint_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  // Dropped first so that a second show does not leave two listeners per event.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Refresh3V3Ships, Listener<>(this, "3v3 ships", [this] { m_model->ShowCardList(); })));
  subscriptions_.emplace_back(
      Messenger::AddListener(EGameEvent::E_MAT3V3_END_INFO, Listener<>(this, "3v3 end", [this] { ExitPage(); })));
  // Called after subscribing, so that a refresh event raised during the call is not missed.
  Slg3v3Manager::GetShips();
}

void POP_ExtractTenBlueprint_View::hide() {
  subscriptions_.clear();
  // Effects still waiting would otherwise appear after ExitPage has cleared the screen.
  m_model->StopCards();
  UIInterface::hide();
}

void POP_ExtractTenBlueprint_View::ExitPage() {
  hide();
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  plat::Destroy(gameObject());
}
