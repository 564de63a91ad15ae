#pragma once
// The war information screen "SlgInfo": the player's reports of the current map war
// in three tabs (the personal report, the corps log with the corps totals, the
// contribution ranking) and, over the personal tab, the detail of one battle report.
// The pages follow the three report replies while the panel is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/war/IconItem.h"
#include "strategy/war/SlgContributionInfo.h"
#include "strategy/war/SlgCorpsInfo.h"
#include "strategy/war/SlgPersonalInfo.h"
#include "ui/cells/AwardItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace Proto {
class LOGIC_CLIENT_GET_SLG_REPORT;
class LOGIC_CLIENT_SLG_CORPS_DATA;
class LOGIC_CLIENT_GET_RANKING_BOARD;
class SlgBattleReport;
}  // namespace Proto

namespace plat::ui {
class PlayTween;
class ScrollView;
}  // namespace plat::ui

class WarInfomation_View;

class WarInfomation_Model : public Corvane::UI::UIModel {
 public:
  static constexpr int Tab_Personal = 1;
  static constexpr int Tab_Corps = 2;
  static constexpr int Tab_Contribution = 3;

  // What the screen asks of the layers above it; an empty entry does nothing.
  struct Hooks {
    // Asks for another player's profile by user id.
    std::function<void(const std::string& userId)> lookOverPlayerInfo;
  };
  static inline Hooks hooks;

  explicit WarInfomation_Model(plat::Ref<WarInfomation_View> view);

  // The two sides of the report in the detail layer, for the profile commands.
  std::string atkID;
  std::string defID;

  // Tabs.
  plat::bind::Property<int> InfoIndexProperty{0};
  plat::bind::Property<int> RightIndexProperty{0};
  plat::bind::Property<int> SlgTypeProperty{0};
  plat::bind::Property<bool> BeSoloProperty{false};
  plat::bind::Property<bool> ShowDetailProperty{false};
  // Personal page.
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<int> RightContributionProperty{0};
  plat::bind::Property<int> ReturnValueProperty{0};
  plat::bind::Property<int> UseUbProperty{0};
  plat::bind::Property<int> KillColonProperty{0};
  plat::bind::Property<int> GetMaterialProperty{0};
  plat::bind::Property<int> AnnihilateEnemyProperty{0};
  plat::bind::ObservableList<SlgPersonalInfo> PersonReport;
  // Corps page.
  plat::bind::Property<std::string> CorpsIcon2Property;
  plat::bind::Property<std::string> CorpsColor2Property;
  plat::bind::Property<int> CorpsMineral2Property{0};
  plat::bind::Property<int> KillCorps2Property{0};
  plat::bind::Property<int> CurCorps2Property{0};
  plat::bind::Property<int> KillColon2Property{0};
  plat::bind::Property<int> KillPop2Property{0};
  plat::bind::Property<int> KillFortress2Property{0};
  plat::bind::ObservableList<SlgCorpsInfo> CorpsReport;
  // Ranking page.
  plat::bind::Property<int> MyIndexProperty{0};
  plat::bind::Property<int> CombatcontributionProperty{0};
  plat::bind::Property<int> CollectcontributionProperty{0};
  plat::bind::Property<int> AllcontributionProperty{0};
  plat::bind::ObservableList<SlgContributionInfo> SlgRank;
  // Detail layer.
  plat::bind::Property<std::string> PlayerNameProperty;
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> StateProperty;
  plat::bind::Property<std::string> BattleColorProperty;
  plat::bind::Property<std::string> BgColorProperty;
  plat::bind::Property<bool> IsWinProperty{false};
  plat::bind::Property<bool> LeftIsWinProperty{false};
  plat::bind::Property<bool> RightIsWinProperty{false};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> PosProperty;
  plat::bind::Property<int> AwardProperty{0};
  plat::bind::Property<int> ContributionProperty{0};
  plat::bind::Property<bool> IsColonProperty{false};
  plat::bind::Property<std::string> ColonIconProperty;
  plat::bind::Property<std::string> ColonNameProperty;
  plat::bind::Property<std::string> AtkPlayerIconProperty;
  plat::bind::Property<std::string> AtkPalyerNameProperty;
  plat::bind::Property<std::string> AtkCorpsNameProperty;
  plat::bind::Property<std::string> AtkCorpsIconProperty;
  plat::bind::Property<std::string> AtkCorpsIconColorProperty;
  plat::bind::Property<bool> AtkIsSelfProperty{false};
  plat::bind::ObservableList<IconItem> AtkLossShip;
  plat::bind::ObservableList<IconItem> AtkUseAmmo;
  plat::bind::ObservableList<AwardItem> AtkGetAward;
  plat::bind::Property<std::string> DefPlayerIconProperty;
  plat::bind::Property<std::string> DefPalyerNameProperty;
  plat::bind::Property<std::string> DefCorpsNameProperty;
  plat::bind::Property<std::string> DefCorpsIconProperty;
  plat::bind::Property<std::string> DefCorpsIconColorProperty;
  plat::bind::ObservableList<IconItem> DefLossShip;
  plat::bind::ObservableList<IconItem> DeflossFort;
  // Bound, never set.
  plat::bind::Property<bool> CanShareProperty{false};
  plat::bind::Property<bool> CanReplayProperty{false};
  plat::bind::Property<bool> DefIsSelfProperty{false};

  // Tab commands; each closes the detail layer.
  void ClickPerson();
  void ClickCorps();
  void ClickContribution();
  // Selects a tab and plays its tab button's and page's tweens, unless already selected.
  void PlayTween(int index, bool forward);

  // The report listeners, present only while the panel is shown.
  void AddListener();
  void RemoveListener();
  // Fill a page from a reply; none keeps the page.
  void ShowPersonInfo(std::shared_ptr<const Proto::LOGIC_CLIENT_GET_SLG_REPORT> reply);
  void ShowCorpsInfo(std::shared_ptr<const Proto::LOGIC_CLIENT_SLG_CORPS_DATA> reply);
  void ShowRankInfo(std::shared_ptr<const Proto::LOGIC_CLIENT_GET_RANKING_BOARD> reply);
  // Newest first: -1 when a is newer, 1 when b is newer or both are of one time.
  static int SortByTime(SlgPersonalInfo& a, SlgPersonalInfo& b);
  // The reply's win, truncated toward zero; saturated at the int range, NaN gives 0.
  static int ReturnValueOf(double win);

  // Detail layer (WarReportDetail.cpp).
  void ShowDetailInfo(std::shared_ptr<const Proto::SlgBattleReport> report);
  void CloseDetailInfo() { ShowDetailProperty.set(false); }
  void GetMyInfo();
  void GetOtherInfo();

  // The opening steps before the base show.
  void Open();

 private:
  void fillDetailSides(const Proto::SlgBattleReport& report, const std::string& opponent);
  void fillOwnUnit(std::int32_t sid, std::int32_t showId);
  void fillDetailLists(const Proto::SlgBattleReport& report);

  plat::Ref<WarInfomation_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class WarInfomation_View : public Corvane::UI::UIInterface {
 public:
  // Where the tab buttons, the pages and their lists sit under the panel.
  static constexpr const char* kTabPaths[3] = {"layout/Tabs/Personal", "layout/Tabs/Corps",
                                               "layout/Tabs/Contribution"};
  static constexpr const char* kPagePaths[3] = {"layout/Info1", "layout/Info2", "layout/Info3"};
  static constexpr const char* kListPaths[3] = {"layout/Info1/List", "layout/Info2/List", "layout/Info3/List"};

  std::shared_ptr<WarInfomation_Model> model;
  // The whole panel's tween; the tab buttons' (personal, corps, contribution); the pages'.
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> playerTween, corpTween, conTween;
  plat::Ref<plat::ui::PlayTween> info1Tween, info2Tween, info3Tween;
  plat::Ref<plat::ui::ScrollView> personList, corpsList, contributionList;

  WarInfomation_View() = default;
  WarInfomation_View(const WarInfomation_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void Clear() override {}
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void ModelRefrsh() {}

  // Plays a tween group when the panel has it.
  static void Play(const plat::Ref<plat::ui::PlayTween>& tween, bool forward);
  // The list's scroll view back at its start, when the panel has it.
  static void Rewind(const plat::Ref<plat::ui::ScrollView>& list);
};
