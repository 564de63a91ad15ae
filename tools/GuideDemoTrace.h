#pragma once
// What the guide's demos print of the trigger engine and the overlay, without changing
// either: each firing (the trigger, the event that fired it, each condition's answer,
// each action as it runs, chained ones included), the requests as "MAIN/SUB", the panel
// when it changes and the overlay's bound values that changed since the last print.
// The tracing works from outside the engine: every condition and action of the loaded
// triggers is wrapped in one that prints and hands on, and each event runs a silent
// probe first that prints the firing. Main thread only.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "guide/overlay/Help_View.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/refl/Derived.h"
#include "tests/guide/GuideStepsRig.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace guide_demo_support {

using Corvane::Trigger::Action;
using Corvane::Trigger::Condition;
using Corvane::Trigger::Event;
using Corvane::Trigger::Trigger;

// The stored class name of a guide object.
template <class Base>
std::string classNameOf(const Base& object) {
  const auto* entry = plat::refl::DerivedClasses<Base>::find(typeid(object));
  return entry ? entry->info()->name() : std::string("?");
}

inline std::string eventText(const Event& event) {
  return std::to_string(event.id) + " " + classNameOf(event) + " " + event.ToString();
}

// Prints the answer of the condition it wraps.
class TracedCondition : public Condition {
 public:
  explicit TracedCondition(std::shared_ptr<Condition> inner) : inner_(std::move(inner)) {}
  bool checkCondition() override {
    const bool answer = inner_->checkCondition();
    std::printf("     condition %s %s: %s\n", classNameOf(*inner_).c_str(), inner_->ToString().c_str(),
                answer ? "holds" : "fails");
    return answer;
  }
  std::shared_ptr<Condition> Clone() const override { return std::make_shared<TracedCondition>(inner_->Clone()); }

 private:
  std::shared_ptr<Condition> inner_;
};

// Prints the action it wraps as it runs it.
class TracedAction : public Action {
 public:
  explicit TracedAction(std::shared_ptr<Action> inner) : inner_(std::move(inner)) {}
  void action() override {
    std::printf("     action %s\n", classNameOf(*inner_).c_str());
    inner_->action();
  }

 protected:
  std::shared_ptr<Action> copy() const override { return std::make_shared<TracedAction>(inner_->Clone()); }

 private:
  std::shared_ptr<Action> inner_;
};

// Stands first among an event's triggers: prints which trigger the firing is for and stops.
class FiringProbe : public Condition {
 public:
  FiringProbe(std::weak_ptr<Event> event, std::int32_t triggerId) : event_(std::move(event)), triggerId_(triggerId) {}
  bool checkCondition() override {
    if (const std::shared_ptr<Event> event = event_.lock()) {
      std::printf("   trigger %d fired by event %s\n", triggerId_, eventText(*event).c_str());
    }
    return false;
  }

 private:
  std::weak_ptr<Event> event_;
  std::int32_t triggerId_;
};

inline std::shared_ptr<Action> traced(std::shared_ptr<Action> action) {
  if (!action) return action;
  action->callBackAction = traced(action->callBackAction);
  return std::make_shared<TracedAction>(std::move(action));
}

// The app's default package's "triggers" (the demos' build defines where that package is).
inline std::optional<std::string> packageTriggers() {
  return guide_steps::readWholeFile(std::filesystem::path(CORVANE_TOOL_PACKAGE_DIR) / "StreamingAssets" /
                               std::string(Corvane::Trigger::TriggerManager::fileName));
}

class GuideTrace {
 public:
  // One step of a demo: its title, the action, then what changed (the replies heard, when given).
  void step(const char* title, const std::function<void()>& action, std::vector<std::string>& requests,
            const Corvane::UI::UIManager* manager, std::vector<std::string>* replies = nullptr) {
    std::printf("== %s\n", title);
    action();
    printChanges(requests, manager, replies);
  }

  // Wraps every trigger the engine holds now; call after the load, before anything fires.
  void install(Corvane::Trigger::TriggerManager& engine) {
    if (!engine.triggers) return;
    for (const std::shared_ptr<Trigger>& trigger : *engine.triggers) {
      for (std::shared_ptr<Condition>& condition : trigger->conditions) {
        if (condition) condition = std::make_shared<TracedCondition>(condition);
      }
      for (std::shared_ptr<Action>& action : trigger->actions) action = traced(action);
      for (const std::shared_ptr<Event>& event : trigger->events) {
        if (!event) continue;
        auto probe = std::make_shared<Trigger>();
        probe->conditions = {std::make_shared<FiringProbe>(event, trigger->id)};
        event->triggedEvent.insert(event->triggedEvent.begin(), Corvane::Trigger::Event::Hooked{probe, probe.get()});
        probes_.push_back(std::move(probe));
      }
    }
  }

  // The live triggers of a mission with their events' numbers.
  static void printLive(const Corvane::Trigger::TriggerManager& engine, std::int16_t sid) {
    bool any = false;
    if (engine.triggers) {
      for (const std::shared_ptr<Trigger>& trigger : *engine.triggers) {
        if (trigger->sid != sid || !trigger->live()) continue;
        any = true;
        std::printf("   mission %d trigger %d \"%s\" live%s\n", sid, trigger->id, trigger->nodeName.c_str(),
                    trigger->IsEnable() ? "" : " (disabled)");
        for (const std::shared_ptr<Event>& event : trigger->events) {
          if (event) std::printf("     event %s\n", eventText(*event).c_str());
        }
      }
    }
    if (!any) std::printf("   mission %d: no live trigger\n", sid);
  }

  // The requests sent since the last print and the replies heard, then the panel if it
  // changed, then the overlay.
  void printChanges(std::vector<std::string>& requests, const Corvane::UI::UIManager* manager,
                    std::vector<std::string>* replies = nullptr) {
    for (const std::string& request : requests) std::printf("   request %s\n", request.c_str());
    requests.clear();
    if (replies) {
      for (const std::string& reply : *replies) std::printf("   reply %s\n", reply.c_str());
      replies->clear();
    }
    const Corvane::UI::UiTag tag = manager ? manager->currentTag : Corvane::UI::UiTag::None;
    if (tag != panel_) {
      panel_ = tag;
      std::printf("   panel %s\n", Corvane::UI::UiTagName(tag).c_str());
    }
    printOverlay();
  }

 private:
  void printOverlay() {
    const Help_View* view = Help_View::Instance();
    if (!view || !view->m_model) return;
    const Help_Model& m = *view->m_model;
    const std::vector<std::pair<const char*, std::string>> now = {
        {"ShowGesture", m.ShowGestureProperty.get() ? "true" : "false"},
        {"ShowGestureType", std::to_string(m.ShowGestureTypeProperty.get())},
        {"anchor", m.m_anchorHierarchy},
        {"ShowTips", m.ShowTipsProperty.get() ? "true" : "false"},
        {"Tips", "\"" + m.TipsProperty.get() + "\""},
        {"ShowSubtitle", m.ShowSubtitleProperty.get() ? "true" : "false"},
        {"Subtitle", "\"" + m.SubtitleProperty.get() + "\""},
        {"ShowCaption", m.ShowCaptionProperty.get() ? "true" : "false"},
        {"Caption", "\"" + m.CaptionProperty.get() + "\""},
        {"helpName", "\"" + Help_Model::helpName + "\""}};
    std::string changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (i < overlay_.size() && overlay_[i] == now[i].second) continue;
      changed += std::string(changed.empty() ? "" : " ") + now[i].first + "=" + now[i].second;
    }
    overlay_.clear();
    for (const auto& [name, value] : now) overlay_.push_back(value);
    if (!changed.empty()) std::printf("   overlay %s\n", changed.c_str());
  }

  std::vector<std::shared_ptr<Trigger>> probes_;
  Corvane::UI::UiTag panel_ = Corvane::UI::UiTag::None;
  std::vector<std::string> overlay_;
};

}  // namespace guide_demo_support
