// The chapter page: award cells once per chapter, the rows' buttons by state, the
// claims (a full store asks first, a refused claim restores the row) and the
// masked rebuilds, which do nothing once the page is gone.
#include "guide/missions/MainMission_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "guide/missions/InstallMissionScreens.h"
#include "platform/text/Format.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace {

// Checks the chapter page from its award cells down to the timers that rebuild it, mostly by
// calling the model and the rows directly and playing the server's part with Messenger broadcasts.
// The helper here makes chapter missions that pay coin unless told otherwise, and the fixture
// supplies a chapter, two item rows and an empty mission map. A claim runs from getAward, through
// a question if the store is full, to SureGet, which marks the row received before the answer is
// in. Answers and chapter changes then rebuild the list behind a mask, so those tests must advance
// time before they read the rows.
std::shared_ptr<Mission> chapterMission(std::int16_t sid, std::int32_t value, std::int32_t needValue,
                                        std::uint8_t resType = MainMissionData::RES_COIN) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->name = "m" + std::to_string(sid);
  m->type = MissionManager::kChapterMission;
  m->value = value;
  m->needValue = needValue;
  m->resType = resType;
  m->coin = 123456;
  return m;
}

class ChapterPage : public ::testing::Test {
 protected:
  // Tables, player and chapter are in place before the view exists. Only items 101 and 102 have
  // table rows, so any other id in an award has no icon to find.
  ChapterPage() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    for (std::int16_t sid : {101, 102}) {
      auto props = testing_support::row<Props>(sid);
      props->path = "props" + std::to_string(sid);
      tables->propsSample.Add(props);
    }
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    auto chapter = std::make_shared<Chapter>();
    chapter->sid = 1;
    chapter->name = "chapter1";
    chapter->crystal = 500;
    chapter->coin = 20;
    // Entries are id:count, separated by semicolons: this gives three of item 101 and one of item
    // 102, the cells "props101 3 0" and "props102 1 0".
    chapter->awardMaterial = "101:3;102:1";
    MissionManager::chapter = chapter;
    requests.install();
    plat::GameObject& root = rig.h.engine().CreateObject("MainMission");
    root.AddComponent<plat::ui::DataContext>();
    view = &root.AddComponent<MainMission_View>();
  }
  // The chapter, the player and the tables are static and would otherwise leak into the next test.
  ~ChapterPage() override {
    MissionManager().UnInitialize();
    MissionManager::chapter = nullptr;
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Adds to the map by sid without emptying it; a mission with a sid already held replaces the
  // earlier one.
  static void hold(const std::vector<std::shared_ptr<Mission>>& missions) {
    for (const auto& m : missions) Player::player->Missions()->insert_or_assign(m->sid, m);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& row : view->model->MainMissionList.items()) out.push_back(row->MissionTitle.get());
    return out;
  }
  // Writes each cell as sprite, count and type, so 500 crystal reads "Icon_Crystal 500 2". A cell
  // without an icon starts with a blank, as in " 2 0".
  std::vector<std::string> cells() const {
    std::vector<std::string> out;
    for (const auto& c : view->model->ChapterAwardList.items())
      out.push_back(c->AwardSprite.get() + " " + std::to_string(c->Count.get()) + " " + std::to_string(c->m_type));
    return out;
  }

  testing_support::StartedUiRig rig;
  testing_support::RequestRecorder requests;
  MainMission_View* view = nullptr;
};

TEST_F(ChapterPage, WithoutAChapterItWarnsAndShowsNothing) {
  // Taken away after the view was made, so it is the show itself that must notice. It stops before
  // subscribing, hence no listeners.
  MissionManager::chapter = nullptr;
  view->ShowMySelf({});
  EXPECT_EQ(testing_support::takeBannerWarning(), "HaventOpenChapter");
  EXPECT_EQ(view->model->listeners(), 0u);
  EXPECT_TRUE(cells().empty());
}

// The package's page: the list's scroll view is found, and a show puts a moved list back.
TEST_F(ChapterPage, AShowPutsTheListBackAtItsStart) {
  InstallMissionScreens();
  plat::GameObject& root = rig.h.engine().CreateObject("ScrolledPage");
  root.AddComponent<plat::ui::DataContext>();
  testing_support::PackageSubTemplate("AllMissions", "Layout/ContentBox/MainMission/MainMission")
      ->Instantiate(rig.h.engine(), &root);
  rig.h.frames(1);
  plat::GameObject* pageObject = root.FindChild("MainMission");
  ASSERT_NE(pageObject, nullptr);
  auto* page = pageObject->GetComponent<MainMission_View>();
  ASSERT_NE(page, nullptr);
  plat::GameObject* scrollObject = pageObject->FindChild("MissionScroll");
  ASSERT_NE(scrollObject, nullptr);
  plat::ui::ScrollView* scroll = page->scrollView.get();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll, scrollObject->GetComponent<plat::ui::ScrollView>());
  EXPECT_TRUE(scroll->canMoveVertically());
  EXPECT_FALSE(scroll->canMoveHorizontally());
  // Resetting first makes the recorded position the list's true start. The move is then asserted
  // to have had an effect, or the last comparison would hold even if the show did nothing.
  scroll->ResetPosition();
  const plat::Vector3 start = scrollObject->transform().localPosition();
  scroll->MoveRelative(plat::Vector3{0.0f, 80.0f, 0.0f});
  ASSERT_NE(scrollObject->transform().localPosition(), start);
  page->ShowMySelf({});
  EXPECT_EQ(scrollObject->transform().localPosition(), start);
}

// Resources above 0 first, then one item cell per entry; a bad entry is logged and left out.
TEST_F(ChapterPage, TheAwardCellsComeOncePerChapterInTheirOrder) {
  // Three bad entries: "7:x" has a count that is no number, ":1" lacks the id and "9" lacks the
  // count. The empty piece after the last semicolon is not logged, which is why three warnings are
  // expected.
  MissionManager::chapter->awradEquipment = "7:x;:1;9;";
  // Item 103 is in no table, yet its cell is still made, with the count 2.
  MissionManager::chapter->awradTimeHourglass = "103:2";
  view->ShowMySelf({});
  EXPECT_EQ(view->model->ChapterName.get(), "chapter1");
  EXPECT_EQ(cells(), (std::vector<std::string>{"Icon_Crystal 500 2", "Icon_Coin 20 3", "props101 3 0",
                                               "props102 1 0", " 2 0"}))
      << "an id no table holds: a cell with no icon";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "chapter award: bad entry"), 3);

  MissionManager::chapter->coin = 999;
  // The chapter is the same, so no cells are added; appending them again would give ten.
  view->model->refreshChapterInfo();
  EXPECT_EQ(cells().size(), 5u) << "built once per chapter";
}

// A ship award's icon: the shipyard's small ships first, the heavy ones only when no
// small ship has the type; a type neither list holds leaves the cell without one.
TEST_F(ChapterPage, AShipAwardsIconIsSearchedAmongTheSmallShipsThenTheHeavyOnes) {
  InstallShipFactoryManager();
  GeneralManager::InitManager();
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  ASSERT_NE(yard, nullptr);
  // The second number decides the list: types 5 and 7 are small ships, 6 and -3 heavy ones.
  for (auto [type, produceType, icon] : {std::tuple<std::int8_t, std::int32_t, const char*>{5, 1, "small5"},
                                         {6, 2, "heavy6"}, {7, 1, "small7"}, {-3, 2, "heavyNeg"}}) {
    auto ship = std::make_shared<Ship>();
    ship->sid = static_cast<std::int16_t>(100 + type);
    ship->type = type;
    ship->kind = Ship::KIND_NORMAL;
    ship->produceType = produceType;
    ship->buildIconPath(icon);
    (*yard->Ships())[type] = ship;
  }
  // The ships were written straight into the map, so the cache is refreshed before the page
  // searches it.
  yard->RefreshShipCache();
  // Without the material awards, the ship cells follow directly after the two resources.
  MissionManager::chapter->awardMaterial.clear();
  // The cells keep the order of this text, not that of the ship lists: heavy 6 comes before small
  // 5. Type 253 is 256 - 3 and so finds the ship stored as -3.
  MissionManager::chapter->awardShip = "6:1;5:2;9:1;253:4";
  view->ShowMySelf({});
  EXPECT_EQ(cells(), (std::vector<std::string>{"Icon_Crystal 500 2", "Icon_Coin 20 3", "heavy6_01 1 0", "small5_01 2 0",
                                               " 1 0", "heavyNeg_01 4 0"}))
      << "9 is held nowhere; 253 reads as the signed type -3";
  // The fixture's destructor does not reset the managers installed by this test.
  GeneralManager::ResetForTests();
}

TEST_F(ChapterPage, TheButtonFollowsTheStateAndAnUnfinishedMissionLeadsToItsPage) {
  struct Case {
    std::int32_t value;
    bool isPick;
    const char* colour;
    const char* label;
    bool complete;
  };
  // The same need of 5 in three states: 3 of 5 leads to the mission's page, 5 of 5 can be claimed,
  // and 5 of 5 already picked is complete.
  for (const Case& c : {Case{3, false, "#b88d29", "go", false}, Case{5, false, "#2f7938", "MainScreen_get", false},
                        Case{5, true, "#2F3132", "Received", true}}) {
    auto m = chapterMission(12, c.value, 5);
    m->isPick = c.isPick;
    MainMissionData row(m, {});
    EXPECT_EQ(row.MissionStates.get(), c.colour) << c.label;
    EXPECT_EQ(row.ButtonLabel.get(), c.label);
    EXPECT_EQ(row.IsComplete.get(), c.complete);
    EXPECT_EQ(row.Count.get(), plat::text::Format("{0:N0}/5", c.value));
    // The helper's 123456 coin, shortened to thousands with one decimal.
    EXPECT_EQ(row.MineAward.get(), "123.5K");
    EXPECT_EQ(row.ResIcon.get(), "IC_Umoney_01");
  }

  // Under way: the page named by the mission opens 0.6 s later (an empty name is logged).
  auto row = std::make_shared<MainMissionData>(chapterMission(12, 3, 5), plat::Ref<MainMission_View>());
  plat::GameObject& widget = rig.h.engine().CreateObject("row");
  row->ItemObjectInit(widget);
  rig.makeManager();
  row->getAward();
  // Two steps of 0.4 s straddle the delay: at 0.4 s nothing has opened, at 0.8 s it has. The
  // helper sets no page name, so the opening shows up as one logged error.
  rig.advance(0.4f);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "finish Task Err"), 0);
  rig.advance(0.4f);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "finish Task Err"), 1);
  EXPECT_TRUE(requests.sent.empty());

  row->Refresh(chapterMission(12, 5, 5));
  // Set on the mission without refreshing the row, so the tap has to go by the mission's own state
  // and not by the label drawn earlier.
  row->mission->isPick = true;
  row->getAward();
  EXPECT_TRUE(requests.sent.empty()) << "claimed: nothing";
}

// No store built: both caps are 0, so a metal or crystal reward asks first.
TEST_F(ChapterPage, AFullStoreAsksBeforeClaiming) {
  // With a cap of 0, even an empty store counts as full, so no amounts need to be set up.
  for (std::uint8_t kind : {MainMissionData::RES_CRYSTAL, MainMissionData::RES_METAL}) {
    auto row = std::make_shared<MainMissionData>(chapterMission(12, 5, 5, kind), plat::Ref<MainMission_View>());
    row->getAward();
    rig.frame();
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_EQ(rig.ui.text("UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg"),
              kind == MainMissionData::RES_CRYSTAL ? "GetRewardFull1" : "GetRewardFull2");
    // Nothing is sent until the right button confirms; the claim then goes out once and the row
    // turns to received.
    ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
    EXPECT_EQ(requests.count(3016, 1), 1u);
    EXPECT_TRUE(row->IsComplete.get());
    // Emptied so that the second kind is counted from zero.
    requests.sent.clear();
  }
  auto coin = std::make_shared<MainMissionData>(chapterMission(12, 5, 5), plat::Ref<MainMission_View>());
  coin->getAward();
  EXPECT_EQ(requests.count(3016, 1), 1u) << "coin: at once";
}

TEST_F(ChapterPage, ClaimsAndChapterChangesRebuildTheMaskedPage) {
  hold({chapterMission(15, 1, 2), chapterMission(12, 2, 2)});
  view->ShowMySelf({});
  ASSERT_EQ(rows(), (std::vector<std::string>{"m12", "m15"})) << "claimable first";
  // This reference is used again after the refused claim, so it relies on the refusal updating the
  // row in place and not replacing it.
  MainMissionData& first = *view->model->MainMissionList.ptrAt(0);

  // Goes past the store check in getAward, so no dialog gets in the way.
  first.SureGet();
  EXPECT_TRUE(first.IsComplete.get()) << "shown received before the answer";
  // The refusal carries id 0, which matches no mission held here, so the row is restored without
  // being named.
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, false, std::int16_t{0});
  EXPECT_FALSE(first.IsComplete.get()) << "a refused claim restores the row";

  first.SureGet();
  (*Player::player->Missions()->find(12))->SetFinished();
  // The mission is marked finished before the answer is broadcast, because the rebuild sorts by
  // the state it finds in the map.
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{12});
  EXPECT_TRUE(view->model->IsMask.get());
  // Long enough for the masked rebuild to end; the new order is read only after the mask is gone.
  rig.advance(1.6f);
  EXPECT_FALSE(view->model->IsMask.get());
  EXPECT_EQ(rows(), (std::vector<std::string>{"m15", "m12"})) << "the claimed one sorts last, still shown";

  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, std::int16_t{99});
  EXPECT_FALSE(view->model->IsMask.get()) << "not a chapter mission of the map: left alone";

  // The same chapter object gets a new name. Unlike the claim above, this event also drops
  // missions already claimed, so 12 goes from both the list and the map.
  MissionManager::chapter->name = "chapter2";
  Messenger::Broadcast(EGameEvent::E_MAINMISSION_REFRESH);
  EXPECT_TRUE(view->model->IsMask.get());
  rig.advance(1.6f);
  EXPECT_FALSE(view->model->IsMask.get());
  EXPECT_EQ(rows(), std::vector<std::string>{"m15"});
  EXPECT_EQ(Player::player->Missions()->find(12), nullptr) << "the claimed mission left the map";
  EXPECT_EQ(view->model->ChapterName.get(), "chapter2");
}

TEST_F(ChapterPage, SurplusRowsStayAndAGonePageRebuildsNothing) {
  hold({chapterMission(12, 0, 2), chapterMission(13, 0, 2), chapterMission(14, 0, 2)});
  view->ShowMySelf({});
  ASSERT_EQ(rows().size(), 3u);
  (*Player::player->Missions()->find(13))->value = 1;
  (*Player::player->Missions()->find(14))->value = 1;
  // The values were changed in place, which tells the page nothing; this event makes it read them
  // again.
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
  EXPECT_EQ(view->model->MainMissionList.ptrAt(1)->Count.get(), "1/2") << "every row refreshed, not the first only";
  EXPECT_EQ(view->model->MainMissionList.ptrAt(2)->Count.get(), "1/2");
  Player::player->Missions()->erase(14);
  // Two missions now face three rows, and the surplus row keeps showing m14.
  view->model->refreshMainMissions(true);
  EXPECT_EQ(rows(), (std::vector<std::string>{"m12", "m13", "m14"})) << "kept until the next emptying";

  view->model->refreshMainMissions(false);
  // The page is destroyed at once while its rebuild is still pending. From here on the view
  // pointer is dangling, so neither it nor the rows helper may be used.
  rig.h.engine().DestroyImmediate(*rig.h.engine().Find("MainMission"));
  rig.advance(2.0f);  // the timer finds the page gone
  // Getting here without a crash is the check.
  SUCCEED();
}

}  // namespace
