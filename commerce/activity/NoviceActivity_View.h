#pragma once
// The novice activity panel (NoviceActivity, 81), opened by the main screen
// through the panel manager: makes its model when it wakes, finds the task
// rows' scroll view, and runs the countdown to the activity's end, which
// leaves to the main screen at zero. Showing asks the manager for the novice
// activity anew (3060/4). Main thread only.
#include <cstdint>
#include <memory>

#include "commerce/activity/NoviceActivity_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/ScrollView.h"
#include "ui/shell/UIInterface.h"

class NoviceActivity_View : public Corvane::UI::UIInterface {
 public:
  // The task rows' scroll view below the panel's root.
  static constexpr const char* kTaskListPath = "Layout/MainPage/TaskList";

  NoviceActivity_View() = default;
  NoviceActivity_View(const NoviceActivity_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<NoviceActivity_Model> m_model;
  plat::Ref<plat::ui::ScrollView> taskListView;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Empties the groups, tabs and milestones (the task rows stay), then goes back.
  void back() override;
  void Clear() override {}

  // Restarts the countdown from the record's over_time - start_time. At 0 or
  // less it leaves to the main screen at once; else each second shows the
  // seconds left and leaves together with the text for 0.
  void RefreshActivityTime();
  // The task rows back to their start.
  void ResetTaskScroll();

 private:
  plat::Routine RefreshTime(std::int32_t seconds);
};
