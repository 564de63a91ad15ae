#pragma once
// The chapter page of the mission overview window: the current chapter's name,
// description and completion awards, and its missions, each with a button that
// leads to the mission's page, claims its reward or shows it received. A claim
// masks the page for 1.5 s and rebuilds it; a chapter change masks it, plays the
// award flights and rebuilds it from the new chapter 1.5 s later. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/cells/MissionClaimRow.h"
#include "ui/services/widgets/AchieveAnim.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class MainMission_View;

// One chapter award cell: a resource (metal, crystal, coin) or an item of one of
// the five award kinds.
class ChapterAwardData : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t shipAward = 0, fortAward = 1, materialAward = 2, equipmentAward = 3,
                                timehourGlass = 4;
  static constexpr std::int32_t type_Metal = 1, type_Crystal = 2, type_Coin = 3;

  // A resource cell.
  ChapterAwardData(std::string sprite, std::int32_t count, std::int32_t type);
  // An item cell of that kind from its id and count texts; the icon found by kind
  // (none when the id names nothing).
  ChapterAwardData(std::string_view id, std::int32_t count, std::int32_t kind);

  std::int32_t m_type = 0;
  plat::bind::Property<std::string> AwardSprite;
  plat::bind::Property<std::int32_t> Count{0};

  // Plays the cell widget's scale tween forward, when it has one.
  void PlayTween();
};

// One chapter mission row.
class MainMissionData : public MissionClaimRow, public std::enable_shared_from_this<MainMissionData> {
 public:
  static constexpr std::int32_t RES_METAL = 1, RES_CRYSTAL = 2, RES_COIN = 3;
  // How long a tap on an unfinished mission waits before opening its page.
  static constexpr float kJumpDelay = 0.6f;

  MainMissionData(std::shared_ptr<Mission> mission, plat::Ref<MainMission_View> view);

  void Refresh(std::shared_ptr<Mission> mission, bool isPlayTween = false);
  // Unfinished: opens the mission's page after 0.6 s. Claimed: nothing. A full
  // store asks first ("GetRewardFull1", "GetRewardFull2"); otherwise SureGet.
  void getAward();
  // Claims at once: 3016/1, the finish effect, the row shown received, the reward's flight.
  void SureGet();

  std::shared_ptr<Mission> mission;
  std::int32_t ResType = 0;
  plat::Ref<MainMission_View> m_view;

  plat::bind::Property<std::string> ResIcon;
  plat::bind::Property<std::string> MineAward;

 private:
  std::shared_ptr<TimeEvent> jump_;
  // The row widget's achievement animation, looked up once the row has a widget.
  plat::Ref<AchieveAnim> mTween;
};

class MainMission_Model : public Corvane::UI::UIModel {
 public:
  // How long the page stays masked before it rebuilds.
  static constexpr float kRebuildDelay = 1.5f;

  explicit MainMission_Model(plat::Ref<MainMission_View> view);

  plat::bind::ObservableList<MainMissionData> MainMissionList;
  plat::bind::ObservableList<ChapterAwardData> ChapterAwardList;
  plat::bind::Property<bool> IsMask{false};
  plat::bind::Property<std::string> ChapterName;
  plat::bind::Property<std::string> ChapterDes;
  // The manager's current chapter.
  static const std::shared_ptr<Chapter>& ChapterInfo();

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  // Sorted (true): the header, then the chapter missions in the manager's order,
  // filling rows in place (surplus rows stay). Not sorted: masks the page and
  // does that 1.5 s later.
  void refreshMainMissions(bool sortList);
  // The header and the award cells, once per chapter (while no cell is shown).
  void refreshChapterInfo();
  // The first row of that mission; an unclaimed chapter mission without one gets a row.
  void refreshMainMission(const std::shared_ptr<Mission>& mission);
  // Appends one item cell per "id:count" entry of the text (entries split by ";");
  // a bad entry is logged and skipped.
  void ChapterAward(const std::string& awardString, std::int32_t type);
  // After a chapter change: unmasks, drops the claimed missions of the rows from
  // the player's map, empties both lists and builds them anew.
  void Delay();

 private:
  plat::Ref<MainMission_View> view_;
  std::vector<Messenger::Subscription> subscriptions_;
  std::shared_ptr<TimeEvent> rebuild_;
};

class MainMission_View : public UISubInterface {
 public:
  MainMission_View() = default;
  MainMission_View(const MainMission_View& other) : UISubInterface(other) {}

  std::shared_ptr<MainMission_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> listTween;
  plat::Ref<plat::ui::ScrollView> scrollView;

  void Awake() override;
  void OnDestroy() override;
  // The page rebuilt and its list back at its start. No chapter: the warning "HaventOpenChapter" and back to the main screen.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;
  // The wait after a chapter change, on game time: one at a time.
  void StartDelay(float seconds);

 private:
  plat::Routine delayRoutine(float seconds);
};
