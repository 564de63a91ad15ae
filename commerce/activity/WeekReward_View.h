#pragma once
// The seven-day login gift panel (WeekReward, 52): the due day's chest drops
// onto the chest stage with every day's reward cells, the wait before the claim
// counts down once a second, the claim (3015/7) is refused while waiting, off
// the due day, during a fall or an opening, and when the day gives crystal or
// metal that is at its cap; the claim's answer marks the highlighted cell and
// moves to the next day 2 s later. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "commerce/activity/WeekRewardItemData.h"
#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class WeekReward_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kChest = "Box_5";
  static constexpr std::int32_t kLastDay = 7;
  static constexpr float kAdvanceDelay = 2.0f;

  WeekReward_Model();

  std::int32_t curDay = 0;
  bool isOpening = false;
  plat::bind::Property<std::string> WeekAwardTimeProperty;
  plat::bind::Property<bool> IsDropingProperty{false};
  plat::bind::Property<bool> IsAvaliableProperty{false};
  plat::bind::Property<std::string> DayProperty;
  plat::bind::ObservableList<WeekRewardItemData> ChestList;
  // Restarts the view's countdown; empty: none runs.
  std::function<void()> restartCountdown;

  std::int32_t WeekAwardsTime() const { return wait_; }
  // A new value also rewrites the wait's text.
  void WeekAwardsTime(std::int32_t seconds);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }
  void ShowDayReward(std::int32_t day);
  void RefreshDay();
  // The chest of the shown day landed: every day's cells, the chest's state, the highlight.
  void OnDropHandler();
  void SetSelect(std::int32_t day);
  const std::shared_ptr<WeekRewardItemData>& lastAwardSelected() const { return selected_; }
  void lastAwardSelected(std::shared_ptr<WeekRewardItemData> cell);
  void GetLoginGift();
  void CloseChest();
  void OnLoginGiftGot(bool success, std::int32_t wait);
  void OnTimeRefresh(bool flag, std::int32_t wait);
  // Forgets the highlight and the pending day advance; empties the cells.
  void Close();
  void Clear() { ChestList.clear(); }

 private:
  void openGift();
  void advanceDay();
  // The first cell of the day: a day may give several rewards.
  std::shared_ptr<WeekRewardItemData> dayCell(std::int32_t day) const;

  std::int32_t wait_ = 0;
  std::shared_ptr<WeekRewardItemData> selected_;
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription selection_;
  // The day advance after a claim's answer; cancelled when the panel hides.
  PendingDelay advance_;
};

class WeekReward_View : public Corvane::UI::UIInterface {
 public:
  WeekReward_View() = default;
  WeekReward_View(const WeekReward_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<WeekReward_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::GameObject> viewPort_tl, viewPort_br;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override { model->Clear(); }

  void StartCountDown();
  void StopCountDown();

 private:
  plat::Routine CountDown();
};
