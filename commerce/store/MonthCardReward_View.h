#pragma once
// The month-card reward panel (MonthCardReward, 55): the pushed reward's chest
// "Box_MC" drops onto the chest stage and lands into one reward cell per kind
// above 0 (then one per gear row of the prop rewards); the claim (3015/8) is
// sent until the success answer; that answer opens the chest and plays each
// resource cell's own fly-to-bar effect. Main thread only.
#include <memory>
#include <vector>

#include "commerce/activity/WeekRewardItemData.h"
#include "commerce/store/MonthCardData.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class MonthCardReward_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kChest = "Box_MC";

  MonthCardReward_Model();

  std::shared_ptr<const MonthCardData> monthCard;
  plat::bind::Property<bool> IsDropingProperty{false};
  plat::bind::Property<bool> ReceivedProperty{false};
  plat::bind::ObservableList<WeekRewardItemData> ChestList;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  // Nothing without a record.
  void ShowReward(std::shared_ptr<const MonthCardData> record);
  void OnDropHandler();
  // Sends the claim until the success answer came.
  void GetMonthCardAward();
  void Get_MonthCard_Award_RSP();
  void OnGiftGetton();
  // Each coin, metal or crystal cell's own effect from its anchor.
  void ShowEffect();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class MonthCardReward_View : public Corvane::UI::UIInterface {
 public:
  MonthCardReward_View() = default;
  MonthCardReward_View(const MonthCardReward_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<MonthCardReward_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::GameObject> viewPort_tl, viewPort_br;
  // The last view that woke.
  static inline plat::Ref<MonthCardReward_View> current;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override { model->ChestList.clear(); }
};
