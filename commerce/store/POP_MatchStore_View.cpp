/*
 * Runs the match store pop-up on top of the shared exchange model. Showing it subscribes to the
 * store messages, requests the store's contents and draws the page; the answer arrives as a
 * message that sets the icon and title, restarts the refresh countdown and refills the goods list.
 * Model and view call each other: the model handles messages and purchases, while the view owns
 * the text input and the two named routines. Holding a count button runs a per-frame routine that
 * writes the count back through the model.
 */
#include "commerce/store/POP_MatchStore_View.h"

#include <algorithm>
#include <utility>

#include "core/EGameEvent.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiCamera.h"
#include "social/matching/MatchingManager.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "ui/shell/UiTag.h"

namespace {

// Routines are started and stopped by these names, so both calls must use the same one.
constexpr const char* kRefreshTime = "RefreshTime";
constexpr const char* kQuickRecieve = "QuickRecieve";
constexpr std::size_t kMaxHits = 10;
constexpr float kSlowestStep = 0.3f;
constexpr float kFastestStep = 0.01f;

}  // namespace

POP_MatchStore_Model::POP_MatchStore_Model(plat::Ref<POP_MatchStore_View> view)
    : StoreExchange_Model(ConStoreItem::Type_Match, "Insufficient_Galaxies"), m_view(std::move(view)) {
  registerProperty("GiftIcon", GiftIconProperty);
  registerProperty("TitleTxt", TitleTxtProperty);
  registerCommand("ClosePage", [this] { ClosePage(); });
}

void POP_MatchStore_Model::AddListener() {
  using E = EGameEvent;
  using GoodsList = std::vector<Proto::CorpsStoreGoods>;
  // Clears earlier subscriptions, so showing the pop-up twice does not handle each message twice.
  RemoveListener();
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_REFRESH_MATCH_STORE,
     Listener<std::int32_t, GoodsList, std::string, std::string>(
         this, "match store", [this](std::int32_t seconds, const GoodsList& goods, const std::string& path,
                                     const std::string& title) { REFRESH_MATCH_STORE(seconds, goods, path, title); }));
  on(E::E_BUY_MATCH_STORE_GOODS_RSP,
     Listener<std::int32_t, std::int32_t>(this, "match store bought",
                                          [this](std::int32_t sid, std::int32_t count) { OnBought(sid, count); }));
  on(E::E_Open_Exchange, Listener<Goods>(this, "match store open", [this](const Goods& goods) {
       ShowExchangeProperty.set(true);
       RefreshExchangePage(goods);
     }));
  on(E::E_StartQuickRecive, Listener<>(this, "match store hold", [this] {
       if (POP_MatchStore_View* view = m_view.get()) view->StartQuickRecive();
     }));
  // The amount in the message is ignored; the whole page is refreshed instead.
  on(E::E_Player_MatchCrystal_Change,
     Listener<std::int32_t>(this, "match store crystal", [this](std::int32_t) { RefreshPage(); }));
  // A switch to any tag closes the pop-up, as the tag is not looked at.
  on(E::E_uiSwitch, Listener<Corvane::UI::UiTag>(this, "match store switch", [this](Corvane::UI::UiTag) { ClosePage(); }));
}

void POP_MatchStore_Model::REFRESH_MATCH_STORE(std::int32_t seconds, const std::vector<Proto::CorpsStoreGoods>& goods,
                                               const std::string& path, const std::string& title) {
  // The path is also kept in a static of GalaxyBattleManager, so it outlives this pop-up.
  GalaxyBattleManager::storeIconPath = path;
  RefreshGiftIconPath(path, title);
  if (POP_MatchStore_View* view = m_view.get()) view->StartRefreNextTime(seconds);
  RefreStoreList(goods);
}

void POP_MatchStore_Model::RefreshGiftIconPath(const std::string& path, const std::string& title) {
  GiftIconProperty.set(path);
  TitleTxtProperty.set(title);
}

// Also ends the hold routine; otherwise it would keep stepping the count after the exchange panel
// has closed.
void POP_MatchStore_Model::CloseExchagePage() {
  StoreExchange_Model::CloseExchagePage();
  if (POP_MatchStore_View* view = m_view.get()) view->StopReceive();
}

void POP_MatchStore_Model::ClosePage() {
  if (POP_MatchStore_View* view = m_view.get()) view->ExitPage();
}

void POP_MatchStore_Model::SetInputText(const std::string& text) {
  if (POP_MatchStore_View* view = m_view.get()) view->SetInputText(text);
}

void POP_MatchStore_Model::SendBuy(std::int32_t sid, std::int32_t count) {
  const POP_MatchStore_View* view = m_view.get();
  // The store type lives in the view; if the view is gone, the purchase names the default
  // GalaxyType.
  MatchingManager::SendBuyGoods(sid, count, view ? view->storeType : GalaxyType);
}

void POP_MatchStore_View::Awake() {
  m_model = std::make_shared<POP_MatchStore_Model>(plat::Ref<POP_MatchStore_View>(this));
  initContext(m_model);
  countInput = plat::Ref<plat::ui::TextInput>(
      plat::FindChildComponent<plat::ui::TextInput>(gameObject(), "ExchangePanel/Center/Input"));
  // The input is a child of the pop-up and goes with it; the listener still checks the view.
  const plat::Ref<POP_MatchStore_View> self(this);
  if (plat::ui::TextInput* input = countInput.get()) {
    countTyped_ = input->onChange.connect([self](const std::string& text) {
      if (POP_MatchStore_View* view = self.get()) view->CountInput(text);
    });
  }
}

void POP_MatchStore_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void POP_MatchStore_View::show(const Corvane::UI::UIArgs& args) {
  // No arguments open the default store silently, while a first argument that is not an int opens
  // it with a warning.
  const int* type = Corvane::UI::ArgAt<int>(args, 0);
  if (!type && !args.empty()) plat::log::warning("POP_MatchStore_View: the store type is not a number; store 1 opens");
  storeType = type ? *type : POP_MatchStore_Model::GalaxyType;
  Corvane::UI::UIInterface::show(args);
  // Listeners are in place before the request goes out, so its answer cannot arrive unheard. The
  // page is then drawn from what the model already holds, without waiting for that answer.
  m_model->AddListener();
  MatchingManager::SendGetStoreInfo(static_cast<std::uint8_t>(storeType));
  m_model->RefreshPage();
}

void POP_MatchStore_View::hide() {
  // Listening stops before the base class hides the panel, so a hidden pop-up no longer reacts to
  // store messages.
  m_model->RemoveListener();
  Corvane::UI::UIInterface::hide();
}

void POP_MatchStore_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}

void POP_MatchStore_View::CountInput(const std::string& text) {
  // Clearing the field is ignored, so the last count stays in force while the player types a new
  // one.
  if (text.empty() || !m_model) return;
  m_model->CountInput(text);
}

void POP_MatchStore_View::StartRefreNextTime(std::int32_t seconds) {
  // The running countdown is stopped first, so each store answer replaces it and two never count
  // side by side.
  StopRoutine(kRefreshTime);
  StartRoutine(kRefreshTime, StoreRefreshCountdown(m_model, seconds));
}

void POP_MatchStore_View::StartQuickRecive() {
  // Restarting gives every hold fresh local state: no elapsed time and the slowest step for both
  // buttons.
  StopReceive();
  StartRoutine(kQuickRecieve, QuickRecieve());
}

void POP_MatchStore_View::StopReceive() { StopRoutine(kQuickRecieve); }

void POP_MatchStore_View::SetInputText(const std::string& text) {
  if (plat::ui::TextInput* input = countInput.get()) input->setValue(text);
}

// Stepping while "Add" or "Reduce" is held: the first step after more than
// 0.3 s, each next one a frame sooner, never sooner than 0.01 s apart; the
// elapsed time is shared by both buttons and restarts when nothing is held.
plat::Routine POP_MatchStore_View::QuickRecieve() {
  // These locals survive from frame to frame because the coroutine is only suspended, not left.
  float elapsed = 0.0f;
  float addStep = kSlowestStep;
  float reduceStep = kSlowestStep;
  for (;;) {
    const plat::Input& input = engine().input();
    const bool touched = input.touchCount() > 0;
    if (touched || input.GetMouseButton(0)) {
      // A touch takes precedence over the mouse button; with the mouse, the point is the UI
      // camera's last recorded position.
      const plat::Vector2 point = touched ? input.GetTouch(0).position : plat::ui::UiCamera::lastTouchPosition();
      const float dt = engine().time().deltaTime();
      std::vector<plat::ui::UiHit> hits;
      // Without a camera for this object the hit list stays empty and no step is made in this
      // frame.
      if (const plat::ui::UiCamera* camera = plat::ui::UiCamera::FindCameraFor(gameObject())) {
        hits = camera->RaycastAll(point);
      }
      // Only the first ten hits are examined, which bounds the work per frame.
      if (hits.size() > kMaxHits) hits.resize(kMaxHits);
      // Goods and count are read anew each frame, so a change made between frames, such as a typed
      // count, is the base of the next step.
      const Proto::CorpsStoreGoods* goods = m_model->curGoods.get();
      std::int32_t count = m_model->ExchangeCountProperty.get();
      for (const plat::ui::UiHit& hit : hits) {
        if (!hit.object || !goods) continue;
        const std::string& name = hit.object->name();
        const bool add = name == "Add";
        if (!add && name != "Reduce") continue;
        float& step = add ? addStep : reduceStep;
        elapsed += dt;
        // The comparison is strict and the step shrinks by the frame time. With frames of 0.125 s,
        // the third frame reaches 0.375 and steps, leaving a step of 0.175; two frames later 0.25
        // steps again, leaving 0.05; from then on each frame steps, and the step settles at 0.01.
        if (elapsed <= step) continue;
        elapsed = 0.0f;
        step = std::clamp(step - dt, kFastestStep, kSlowestStep);
        // The count stays between 0 and the goods' count: with 5 available, holding "Add" at 5
        // leaves it at 5. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires.
        count = std::clamp(count + (add ? 1 : -1), 0, std::max(0, goods->count()));
        m_model->ExchangeCountProperty.set(count);
        m_model->SetCout(count);
      }
    } else {
      // Reached only when nothing is pressed. Sliding off the buttons while still pressing keeps
      // the elapsed time and the reached speed; letting go brings both buttons back to the slowest
      // step.
      elapsed = 0.0f;
      addStep = reduceStep = kSlowestStep;
    }
    // Gives control back until the next frame. The loop has no exit of its own, so the routine
    // runs until it is stopped from outside.
    co_await plat::NextFrame{};
  }
}
