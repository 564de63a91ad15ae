/*
 * Drives the boss raid screen around one model that Awake creates and that show, hide and the
 * countdown then use, so Awake has to run first. show attaches the model's listeners and asks the
 * manager for the boss list; hide detaches them and stops the countdown. Two things run over time:
 * Update eases the slider towards the value ScrollTo stored, and a routine writes the remaining
 * time into the model's properties about once a second.
 */
#include "strategy/boss/BossView_View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "core/tools/HostTools.h"
#include "core/tables/rows/Corps.h"
#include "platform/core/Engine.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "player/Player.h"
#include "ui/shell/UIManager.h"

void BossView_View::Awake() {
  m_Model = std::make_shared<BossView_Model>(plat::Ref<BossView_View>(this));
  initContext(m_Model);
  scroll = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(gameObject(), "Layout/Slider"));
  SetAnchors();
}

void BossView_View::SetAnchors() {
  if (!HostTools::JudgeNeedSetAnchor()) return;
  const plat::Ref<plat::GameObject> layout(gameObject().FindChild("Layout"));
  if (!layout) return;
  // Per widget: left, right, bottom and top as (relative, offset in pixels).
  struct Anchors {
    const char* path;
    float l;
    int lo;
    float r;
    int ro;
    float b;
    int bo;
    float t;
    int to;
  };
  // BossListView runs from 51 to 151 off the left edge, so it is 100 wide, and 247 to either side
  // of the middle, so 494 high. MenuBG2 has relative 1 on its right side and therefore stretches
  // with the layout.
  static constexpr Anchors kAnchors[] = {
      {"Layout/BossListView", 0, 51, 0, 151, 0.5f, -247, 0.5f, 247},
      {"Layout/CorpsRankAndBossStore", 0, 498, 0, 598, 0, 23, 0, 122},
      {"Layout/Award", 0, 498, 0, 598, 0.5f, -277, 0.5f, -177},
      {"Layout/ResetTime", 0, 305, 0, 833, 0.5f, -150, 0.5f, -126},
      {"Layout/Info", 0, 344, 0, 444, 1, -502, 1, -402},
      {"Layout/Line", 0, 278, 0, 282, 0, 1, 1, -71},
      {"Layout/MenuBG2", 0, 282, 1, 6, 0, 0, 0, 84},
  };
  for (const Anchors& a : kAnchors) {
    plat::ui::Widget* widget = plat::FindChildComponent<plat::ui::Widget>(gameObject(), a.path);
    if (!widget) continue;
    widget->leftAnchor = {layout, a.l, a.lo};
    widget->rightAnchor = {layout, a.r, a.ro};
    widget->bottomAnchor = {layout, a.b, a.bo};
    widget->topAnchor = {layout, a.t, a.to};
    widget->UpdateAnchors();
  }
}

void BossView_View::OnDestroy() {
  if (m_Model) m_Model->RemoveListener();
}

void BossView_View::show(const Corvane::UI::UIArgs&) {
  UIInterface::show({});
  // Listening starts before the request, so the answer cannot arrive unheard.
  m_Model->AddListener();
  CorpsBossManager::GetBossList();
}

void BossView_View::hide() {
  m_Model->RemoveListener();
  StopRefreshCountdown();
  BattleManager::battleMode = BattleType::NONE;
  UIInterface::hide();
}

void BossView_View::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back();
}

void BossView_View::ScrollTo(float target) {
  changeValue = target;
  isChange = true;
}

float BossView_View::EaseScroll(float value, float target, float dt) {
  // The step is a share of the remaining distance: from 0 towards 1 with dt 0.02 it gives 0.2,
  // then 0.36. The cap at 1 makes a frame longer than 0.1 s land on the target instead of
  // overshooting.
  const float next = value + (target - value) * std::min(1.0f, 10.0f * dt);
  // Such shares shrink without closing the distance, so the snap is what lets Update's equality
  // test end the movement.
  return std::fabs(target - next) < kScrollSnap ? target : next;
}

void BossView_View::Update() {
  plat::ui::Slider* bar = scroll.get();
  if (!isChange || !bar) return;
  if (bar->value() == changeValue) {
    isChange = false;
    return;
  }
  bar->setValue(EaseScroll(bar->value(), changeValue, engine().time().deltaTime()));
  if (bar->value() == changeValue) isChange = false;
}

void BossView_View::StartRefreshCountdown() {
  StopRefreshCountdown();
  StartRoutine(kCountdown, RefreshCountdown());
}

plat::Routine BossView_View::RefreshCountdown() {
  const std::string label = plat::ui::Localization::Get("Reset_Time");
  for (;;) {
    CorpsBossManager* manager = CorpsBossManager::Find();
    // The shared pointer keeps this timer alive across the wait, and reading it again on each turn
    // picks up a replacement.
    std::shared_ptr<BossTimeEvent> timer = manager ? manager->m_BossTimeEvent : nullptr;
    if (!timer || timer->isOver()) break;
    co_await plat::WaitForSeconds{1.0f};
    // The manager may have gone during the wait, so the earlier pointer is not reused.
    manager = CorpsBossManager::Find();
    if (!manager || !timer) break;
    m_Model->RemainTimeProperty.set(label + ":" +
                                    Player::getRemainTime(static_cast<std::int32_t>(timer->RemainTime())));
    const auto& selected = m_Model->LastBoss();
    const bool atk = selected && selected->m_Data && selected->m_Data->m_State == CorpsBoss::State_Atk;
    m_Model->ShowRemainTimeProperty.set(atk ? 1 : 0);
  }
  m_Model->RemainTimeProperty.set({});
}
