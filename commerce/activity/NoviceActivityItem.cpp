/*
 * Supplies the group rows of an activity screen, the reward nodes along its progress bar and the
 * calculation that places those nodes. NoviceSchedule::Of() turns the server's block into a fill
 * fraction and a list of tasks with their x positions. A NodeItem keeps its task and position, so
 * that it can be placed again once its widget arrives. Tapping a row broadcasts the selection,
 * while tapping a node sends a claim.
 */
#include "commerce/activity/NoviceActivityItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/PanelParts.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"

namespace {

// A progress text as a finite number; none otherwise.
std::optional<float> progressOf(const Proto::ActivityTask& task) {
  const auto value = plat::text::TryParse<float>(task.progress());
  // Texts that parse to infinity or NaN are refused as well, because Of() divides by one of these
  // values.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

NoviceActivityItem::NoviceActivityItem(std::shared_ptr<const ActivityInfoItem> group) {
  registerProperty("Title", TitleProperty);
  registerProperty("HasOverActivity", HasOverActivityProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
  Refresh(std::move(group));
}

void NoviceActivityItem::Refresh(std::shared_ptr<const ActivityInfoItem> group) {
  HasOverActivityProperty.set(false);
  m_infoItem = std::move(group);
  // A null group leaves the index and title as they were.
  if (!m_infoItem) return;
  m_index = m_infoItem->m_index;
  // The name is the server's: escaped, so only the colour here is markup.
  TitleProperty.set((HasTask() ? "[DCDCDC]" : "[808080]") + plat::ui::EscapeMarkup(m_infoItem->taskName) + "[-]");
}

void NoviceActivityItem::OnSelect() {
  // The test that greys the title also makes the row ignore taps.
  if (!HasTask()) return;
  // The listeners may rebuild the list; the row stays alive through the call.
  const std::shared_ptr<NoviceActivityItem> self = weak_from_this().lock();
  // lock() gives null when no shared_ptr owns the row, and then nothing is broadcast.
  if (self) Messenger::Broadcast(EGameEvent::E_Select_Left_NoviceActivity, self);
}

NodeItem::NodeItem(const Proto::ActivityTask& task, float x) {
  registerProperty("Icon", IconProperty);
  registerProperty("Count", CountProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("StateIndex", StateIndexProperty);
  registerProperty("NodeColor", NodeColorProperty);
  registerProperty("StateColor", StateColorProperty);
  registerProperty("StateText", StateTextProperty);
  registerCommand("Receive", [this] { Receive(); });
  Refresh(task, x);
}

// An unreached node is grey in both colours and a claimable one gold in both; a received one keeps
// a gold node with a grey state colour.
void NodeItem::SetState(std::int32_t state) {
  StateIndexProperty.set(state);
  NodeColorProperty.set(state == State_NotAchive ? kGrey : kGold);
  StateColorProperty.set(state == State_Achive ? kGold : kGrey);
}

void NodeItem::Refresh(const Proto::ActivityTask& task, float x) {
  m_activityTask = task;
  // The code below reads award 0, so a task without awards stops here, before the icon, texts and
  // position change.
  if (task.award_prop_size() == 0) return;
  const Proto::Icon& icon = task.award_prop(0);
  IconProperty.set(icon.path());
  CountProperty.set(icon.counttip());
  SetState(task.state());
  switch (task.state()) {
    case State_Received: StateTextProperty.set(plat::ui::Localization::Get("Received")); break;
    case State_NotAchive: StateTextProperty.set(task.progress()); break;
    case State_Achive: StateTextProperty.set(plat::ui::Localization::Get("Can_Receive")); break;
    default: break;
  }
  ShowQualityProperty.set(icon.quality() != 0);
  QualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(icon.quality()).value_or(std::string_view{})));
  m_x = x;
  // Comes last because it reads the stored task and m_x.
  Place();
}

// Called from both Refresh() and ItemObjectInit(), as data and widget can arrive in either order;
// a part whose object is missing is skipped. Icons of unreached nodes are drawn at half opacity.
void NodeItem::Place() {
  if (plat::GameObject* shown = icons.get()) {
    const float alpha = m_activityTask.state() == State_NotAchive ? 0.5f : 1.0f;
    for (plat::ui::Sprite* sprite : shown->GetComponentsInChildren<plat::ui::Sprite>(true)) {
      sprite->color = plat::Color{1.0f, 1.0f, 1.0f, alpha};
    }
  }
  if (plat::GameObject* object = itemObject.get()) object->transform().setLocalPosition({m_x, 0.0f, 0.0f});
}

void NodeItem::Receive() {
  if (m_activityTask.state() == State_Achive) FestivalActivityManager::SendGetScheduleAward(m_activityTask.sid());
}

void NodeItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  // Has to be found before Place(), which fades the sprites below it.
  icons = panel_parts::childRef(object, "Icons");
  Place();
}

// The task with the highest sid sets the scale. With progress texts 10, 20 and 50 and a
// complete_count of 25, percent is 0.5 and the nodes sit at 0.2, 0.4 and 1 times kBarLength.
NoviceSchedule NoviceSchedule::Of(const Proto::ActivityCompleteTask& block) {
  NoviceSchedule out;
  std::vector<Proto::ActivityTask> tasks(block.award().begin(), block.award().end());
  // Stable, so tasks with equal sid keep the server's order.
  std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return a.sid() < b.sid(); });
  const std::optional<float> end = tasks.empty() ? std::nullopt : progressOf(tasks.back());
  // No tasks, an unreadable last progress or one of 0 or less means no scale: percent keeps its
  // initial value, the nodes sit at 0 and nothing is divided by zero.
  const bool bar = end && *end > 0;
  if (bar) out.percent = std::clamp(static_cast<float>(block.complete_count()) / *end, 0.0f, 1.0f);
  out.nodes.reserve(tasks.size());
  for (Proto::ActivityTask& task : tasks) {
    const std::optional<float> at = bar ? progressOf(task) : std::nullopt;
    const float x = at ? *at / *end * kBarLength : 0.0f;
    // The position is worked out above, before the task is moved away. Dividing by a very small
    // end value can overflow to infinity, which becomes 0 here.
    out.nodes.push_back({std::move(task), std::isfinite(x) ? x : 0.0f});
  }
  return out;
}
