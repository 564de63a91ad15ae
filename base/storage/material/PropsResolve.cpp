/*
 * Runs the pop-up that resolves a chosen count of one material. Open binds the material and
 * subscribes to the events, SetCount derives the count and the return shown for it, and Destroy
 * sends the request and blocks further ones through CanDestroyProperty. The block ends with a
 * reply for the bound material or with a timer, whichever comes first. The view passes typed text
 * to InputCount and plays the success effect when the model asks for it.
 */
#include "base/storage/material/PropsResolve.h"

#include <algorithm>

#include "base/items/EquipStorageManager.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

PropsResolve_Model::PropsResolve_Model() {
  registerProperty("Count", CountProperty);
  registerProperty("Have", HaveProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("ReturnMetal", ReturnMetalProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("HaveJF", HaveJFProperty);
  registerProperty("CanDestroy", CanDestroyProperty);
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
  registerCommand("Destroy", [this] { Destroy(); });
  registerCommand("Exit", [this] { Close(); });
}

PropsResolve_Model::~PropsResolve_Model() {
  // The timer's callback holds a bare this, so a pending timer is removed together with the model.
  if (answerTimeout_) TimeEventManager::Instance().removeTimeEvent(answerTimeout_);
}

void PropsResolve_Model::Open(const Corvane::UI::UIArgs& args) {
  if (args.size() == 1) {
    if (const auto* material = Corvane::UI::ArgAt<std::shared_ptr<Props>>(args, 0); material && *material) {
      m_Props = *material;
      ShipIconProperty.set(m_Props->path);
      // The material and its held count must both be set before SetCount, which clamps against the
      // one and computes the return from the other.
      HaveProperty.set(m_Props->number());
      SetCount(1);
      TitleProperty.set(plat::text::Format("{0}{1}", localizedKey("Resolve"), localizedKey(m_Props->name)));
    }
  }
  const Player* p = Player::player.get();
  HaveJFProperty.set(p ? p->MilitaryIntegral() : 0);
  // Opening again without a Close replaces the subscriptions instead of doubling them.
  subscriptions_.clear();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_Props_Resolve_RSP,
      Listener<std::int16_t, std::int32_t>(this, "resolved", [this](const std::int16_t& sid, const std::int32_t& n) {
        onResolved(sid, n);
      })));
  subscriptions_.emplace_back(Messenger::AddListener(EGameEvent::E_MilitaryIntegralChange, Listener<>(this, "points", [this] {
                                                       const Player* held = Player::player.get();
                                                       HaveJFProperty.set(held ? held->MilitaryIntegral() : 0);
                                                     })));
  UIState(true);
}

void PropsResolve_Model::Close() {
  // Only the subscriptions end here. The timer runs on, so a block set by Destroy is still lifted
  // while the pop-up is hidden.
  subscriptions_.clear();
  UIState(false);
}

void PropsResolve_Model::SetCount(std::int32_t count) {
  const std::int32_t have = HaveProperty.get();
  // clamp needs an upper bound of at least 1, so holding none is handled apart. With 5 held, 0
  // becomes 1 and 9 becomes 5.
  CountProperty.set(have > 0 ? std::clamp(count, 1, have) : 1);
  ReturnMetalProperty.set(m_Props ? EquipStorageManager::ResolveReturn(*m_Props, CountProperty.get()) : 0);
}

void PropsResolve_Model::InputCount(const std::string& text) {
  const std::string given = text.empty() ? std::string("1") : text;
  // Text such as "abc" yields no number; the 0 used in its place leaves SetCount as 1.
  SetCount(plat::text::TryParse<std::int32_t>(given).value_or(0));
}

void PropsResolve_Model::Destroy() {
  if (!m_Props || !CanDestroyProperty.get()) return;
  // With none held the count still stands at 1, so this comparison (0 < 1) is what stops the
  // request.
  if (HaveProperty.get() < CountProperty.get()) {
    Corvane::UI::UITopManager::popWarning("OwnNumNotEnough");
    return;
  }
  EquipStorageManager::SendDestoryProps(m_Props->sid, CountProperty.get());
  // The request is not watched: one resolve at a time, until its reply or the timeout.
  CanDestroyProperty.set(false);
  if (answerTimeout_) TimeEventManager::Instance().removeTimeEvent(answerTimeout_);
  // The handle is tested before any member is touched, since the callback may otherwise reach a
  // model that is gone.
  auto alive = handle();
  answerTimeout_ = TimeEventManager::Instance().DelyAction(kAnswerSeconds, [this, alive] {
    if (!alive) return;
    // The timer has just run, so its pointer is dropped without asking for a removal.
    answerTimeout_.reset();
    CanDestroyProperty.set(true);
  });
}

void PropsResolve_Model::answered() {
  // exchange empties the member in the same step, so neither the destructor nor the next Destroy
  // removes this timer again.
  if (answerTimeout_) TimeEventManager::Instance().removeTimeEvent(std::exchange(answerTimeout_, nullptr));
  CanDestroyProperty.set(true);
}

void PropsResolve_Model::onResolved(std::int16_t sid, std::int32_t count) {
  // A reply for another material changes nothing here, and the block on Destroy stays too.
  if (!m_Props || m_Props->sid != sid) return;
  answered();
  HaveProperty.set(count);
  // Comes after the new held count, so the clamp and the return shown work from what is left.
  SetCount(1);
  if (const PropsResolve_View* screen = view.get()) screen->PlayResolvedEffect();
}

void PropsResolve_View::Awake() {
  model = std::make_shared<PropsResolve_Model>();
  model->view = plat::Ref<PropsResolve_View>(this);
  initContext(model);
  plat::GameObject* input = gameObject().FindChild("Input");
  countInput = plat::Ref<plat::ui::TextInput>(input ? input->GetComponent<plat::ui::TextInput>() : nullptr);
  haveAnchor = plat::Ref<plat::GameObject>(gameObject().FindChild("Ship/Have/Value"));
  if (plat::ui::TextInput* field = countInput.get()) {
    // The model goes with the view, so the connection never outlives it.
    submitted_ = field->onSubmit.connect([m = model.get()](const std::string& text) { m->InputCount(text); });
    const plat::Ref<PropsResolve_View> self(this);
    // onSelect is a plain callback with no subscription to end it, so it holds a Ref and looks the
    // view up at each call.
    field->onSelect = [self](bool selected) {
      PropsResolve_View* screen = self.get();
      const plat::ui::TextInput* typed = screen ? screen->countInput.get() : nullptr;
      if (!selected && typed && screen->model) screen->model->InputCount(typed->value());
    };
  }
}

void PropsResolve_View::PlayResolvedEffect() const {
  UIEffectManager::ShowTemporaryEffectAt(kResolvedEffect, haveAnchor.get());
}

void PropsResolve_View::show(const Corvane::UI::UIArgs& args) {
  if (model) model->Open(args);
}

void PropsResolve_View::hide() {
  if (model) model->Close();
}
