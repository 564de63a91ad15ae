#pragma once
// The novice activity panel's model (panel NoviceActivity, 81) over the
// activities manager's novice record: the name, the day, the countdown text,
// the progress bar with its milestones, the day groups on the left, the
// sub-type tabs of the current group and the task rows, then the exchange
// rows, of the current tab. Every row list is refreshed in place. The current
// group and tab are remembered by index across refreshes and a hide (unless
// the panel is entered from the main screen); a group without tasks or
// exchanges is never selected. Rows hold their group (shared), so a group the
// manager dropped stays valid until the next refresh. Listeners are on only
// while the panel shows. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "commerce/activity/NoviceActivityItem.h"
#include "commerce/activity/SubtypeItem.h"
#include "commerce/activity/TaskItem.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"
#include "ui/shell/UIModel.h"

class NoviceActivity_View;

class NoviceActivity_Model : public Corvane::UI::UIModel {
 public:
  explicit NoviceActivity_Model(plat::Ref<NoviceActivity_View> view);

  plat::Ref<NoviceActivity_View> m_view;

  plat::bind::Property<std::string> TitleProperty, CurDayProperty, ActivityTimeProperty;
  plat::bind::Property<std::int32_t> CompleteledCountProperty{0};
  plat::bind::Property<float> SchedulePercentProperty{0};
  plat::bind::ObservableList<NodeItem> NodeList;
  plat::bind::ObservableList<NoviceActivityItem> ActivityList;
  plat::bind::ObservableList<SubtypeItem> SubTypeList;
  plat::bind::ObservableList<TaskItem> TaskList;

  // The manager's current novice record; the model keeps no copy.
  static const Proto::NewPlayerActivityInfo& m_newPlayerActivity();

  const std::shared_ptr<NoviceActivityItem>& lastActivitySelecte() const { return lastActivity_; }
  const std::shared_ptr<SubtypeItem>& lastSubTypeSelecte() const { return lastSubType_; }
  // Setting one switches the old row's toggle off and the new one's on, and
  // remembers the new row's index; none forgets it.
  void lastActivitySelecte(std::shared_ptr<NoviceActivityItem> item);
  void lastSubTypeSelecte(std::shared_ptr<SubtypeItem> item);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  void RefreshAllPage();
  void RefreshTopInfo();
  void RefreshSchedule();
  void RefreshSel();
  void GetAllNoviceActivity_Rsp();
  void GetOneActivityAward_Rsp();
  void Select_Left_NoviceActivity(const std::shared_ptr<NoviceActivityItem>& item);
  void Select_Novice_Subtype(const std::shared_ptr<SubtypeItem>& tab);
  // Only a row whose group holds a task or exchange is selected.
  void SetSelectActivity(const std::shared_ptr<NoviceActivityItem>& item);
  void SetSelectSubType(const std::shared_ptr<SubtypeItem>& tab);
  void SetSeletActForIndex(std::int32_t index);
  void SetSelectSubForIndex(std::int32_t index);
  void RefreshMainPage(const ActivityInfoItem& group);
  void RefreshSubtypeList(const ActivityInfoItem& group);
  void RefreshTaskList();
  void RefreshActAlert();
  void RefreshSubTypeAlert();

 private:
  void RefreshActivityList();
  void OnSelectActivity();
  void OnSelectSubType();
  void selectFirstActivity();
  void selectFirstSubType();
  const ActivityInfoItem* group() const;

  std::shared_ptr<NoviceActivityItem> lastActivity_;
  std::shared_ptr<SubtypeItem> lastSubType_;
  // The indexes of the current group and tab as they were chosen: a row
  // refreshed in place may hold another group or tab by the time it is looked
  // for again.
  std::optional<std::int32_t> activityIndex_, subTypeIndex_;
  std::vector<Messenger::Subscription> subscriptions_;
};
