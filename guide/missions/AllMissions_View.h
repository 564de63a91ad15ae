#pragma once
// The mission and achievement overview window: the chapter, daily and achievement
// tabs, one shown at a time, a red dot on each; it tells the server it opened and
// brings the home scene back when the player leaves. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class AllMissions_View;
class MainMission_View;
class DailyMissions_View;
class AllAchieves_View;

class AllMissions_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t mainMissionsPanel = 0, dailyMissionsPanel = 1, achievePanel = 2, noPanel = -1;

  AllMissions_Model(plat::Ref<AllMissions_View> view, std::array<plat::Ref<UISubInterface>, 3> viewList);

  plat::bind::Property<bool> ShowMyself{false};
  plat::bind::Property<std::int32_t> PanelID{noPanel};
  plat::bind::Property<bool> MissionNew{false};
  plat::bind::Property<bool> DailyMissionNew{false};
  plat::bind::Property<bool> AchieveNew{false};
  plat::bind::Property<std::string> PlayerID;
  // Bound, never set.
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> Content;
  plat::bind::Property<std::int32_t> CoinCount{0};

  // The three tabs in page order; a page id indexes it.
  std::array<plat::Ref<UISubInterface>, 3> viewList;
  std::int32_t curPanelID = noPanel;

  void OptionMainMission() { SetPanelID(mainMissionsPanel); }
  void OptionDailyMission() { SetPanelID(dailyMissionsPanel); }
  void OptionAchievement() { SetPanelID(achievePanel); }
  // -1: none (the tab shown stays); the page shown: nothing; otherwise the old tab
  // hidden and the new one shown. A page outside the three is ignored.
  void SetPanelID(std::int32_t id);
  // The three dots from the red-dot manager's flags.
  void RefreshRedPoint();
  // One dot (kinds 1 to 3; any other ignored).
  void SetRedPoint(std::int32_t type, bool isNew);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  plat::Ref<AllMissions_View> view_;
  std::vector<Messenger::Subscription> subscriptions_;
};

class AllMissions_View : public Corvane::UI::UIInterface {
 public:
  AllMissions_View() = default;
  AllMissions_View(const AllMissions_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<AllMissions_Model> model;
  plat::Ref<MainMission_View> mainMissionView;
  plat::Ref<DailyMissions_View> dailyMissionView;
  plat::Ref<AllAchieves_View> allAchieveView;
  plat::Ref<plat::ui::PlayTween> mtween;

  void Awake() override;
  void OnDestroy() override;
  // Tells the server (3016/4), refreshes the dots (the daily list and the
  // achievement flags recomputed), then opens the page given (none: the chapter tab).
  void show(const Corvane::UI::UIArgs& args) override;
  // Every tab hidden, every effect cleared.
  void hide() override;
  // No tab, no effects, the home scene visible, the previous panel.
  void back() override;
  void Clear() override {}
};
