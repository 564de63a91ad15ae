#pragma once
// The overview window's achievements tab: one kind at a time (personal, corps or
// war), closest to the goal first, each row with its percentage, reward and claim
// button, and a red dot per kind with a reward waiting. A confirmed claim marks the
// row claimed, shows it once more at the bottom and re-sorts 1.5 s later. Only while
// the tab is shown does it listen to the achievement events. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/services/widgets/AchieveAnim.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class AllAchieves_View;

// One achievement row.
class AchieveData : public plat::ui::ItemContext {
 public:
  // The reward kinds: coin, an item of props type 1, of props type 2, a war achievement's own icon.
  static constexpr std::int32_t Reward_Coin = 1, Reward_Material = 2, Reward_Buff = 3, Reward_War = 4;

  AchieveData(std::shared_ptr<Achievement> achievement, plat::Ref<AllAchieves_View> view);

  // Shows the achievement; `isPlayTween` plays the complete tween of a claimed one.
  // An item reward whose props row is missing is logged and shows no icon.
  void Refresh(std::shared_ptr<Achievement> achievement, bool isPlayTween);
  // The claim: refused with "not_achieve_goal" before the goal; otherwise 3014/1,
  // watched, with the finish effect (and the coin's flight for a coin reward).
  void getAward();
  // -1 when this row sorts first (claimed rows count as not started), else 1.
  int CompareTo(const AchieveData& other) const;
  // The row widget's animation, looked up once it has a widget.
  AchieveAnim* anim();

  std::shared_ptr<Achievement> achievement;
  plat::Ref<AllAchieves_View> m_view;

  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> Info;
  plat::bind::Property<std::string> Count;
  plat::bind::Property<float> Percent{0.0f};
  plat::bind::Property<std::int32_t> Tag{0};
  plat::bind::Property<std::string> MineAward;
  plat::bind::Property<bool> IsReady{false};
  plat::bind::Property<bool> IsComplete{false};
  plat::bind::Property<std::int32_t> RewardType{0};

 private:
  plat::Ref<AchieveAnim> mTween;
};

class AllAchieves_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t ACHIEVE_PERSON = 1, ACHIEVE_CORPS = 2, ACHIEVE_WAR = 3;
  // How long a claimed achievement shows twice before the tab re-sorts.
  static constexpr float kRebuildDelay = 1.5f;

  // Computes the red-dot flags at once.
  explicit AllAchieves_Model(plat::Ref<AllAchieves_View> view);

  plat::bind::Property<std::int32_t> AchieveIndex{ACHIEVE_PERSON};
  plat::bind::ObservableList<AchieveData> AchieveList;
  plat::bind::Property<bool> AchievePerson{false};
  plat::bind::Property<bool> AchieveCorps{false};
  plat::bind::Property<bool> AchieveWar{false};

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  // Every achievement of the player, closest to its goal first (claimed ones last,
  // ties by descending row id); a goal of 0 or less counts as reached.
  static std::vector<std::shared_ptr<Achievement>> SortAchieve();
  // The sort key: -1 once claimed, else the progress ratio.
  static float SortKey(const Achievement& achievement);

  void ChoosePersonAchieve() { choose(ACHIEVE_PERSON); }
  void ChooseCorpsAchieve() { choose(ACHIEVE_CORPS); }
  void ChooseWarAchieve() { choose(ACHIEVE_WAR); }
  // The scroll back at its start, then the rows of the kind shown filled in place in
  // display order; the row of `sid` plays its tween.
  void RefreshAchieveType(std::int16_t sid);
  // The three kinds' flags and the achievements dot: a reached, unclaimed achievement.
  void RefreshAllNew() { refreshAchieveNewTag(); }
  void refreshAchieveNewTag();
  // One achievement of the kind shown: its row refreshed, or a row appended.
  void refreshAchievement(const std::shared_ptr<Achievement>& achievement);
  void AchievementComplete(std::int16_t sid) { CompleteAchievment(sid); }
  // The claim confirmed: marked claimed, shown once more at the bottom, re-sorted 1.5 s later.
  void CompleteAchievment(std::int16_t sid);

 private:
  void choose(std::int32_t kind);

  plat::Ref<AllAchieves_View> view_;
  std::vector<Messenger::Subscription> subscriptions_;
  std::shared_ptr<TimeEvent> rebuild_;
};

class AllAchieves_View : public UISubInterface {
 public:
  AllAchieves_View() = default;
  AllAchieves_View(const AllAchieves_View& other) : UISubInterface(other) {}

  std::shared_ptr<AllAchieves_Model> model;
  plat::Ref<plat::ui::ScrollView> achieveScrollView;
  plat::Ref<plat::ui::PlayTween> achieveTween;
  plat::Ref<plat::ui::PlayTween> achieveListTween;

  void Awake() override;
  void OnDestroy() override;
  // Once shown: listeners, the personal kind, the flags.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once hidden: no listeners.
  void HideMySelf() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override;
};
