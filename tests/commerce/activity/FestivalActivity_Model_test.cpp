// The activities screen on the panel manager: selections reset only when
// entered from the main screen and found again by index after a reply or a
// push (rows refreshed in place, no scroll reset), bookmarks by trimmed
// sub-tab text, the empty page, the blueprint-customize page and its claim,
// the advert link rule, and advert pictures sized by the clip width with a
// stale fetch dropped.
#include "commerce/activity/FestivalActivity_Model.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/FestivalActivity_View.h"
#include "platform/host/DesktopHost.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/ActivityWire.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/PngHeader.h"
#include "tests/support/ProbeView.h"
#include "ui/services/widgets/BMTip.h"

namespace {

using Corvane::UI::UiTag;
using FAM = FestivalActivityManager;
using testing_support::actTask;
using testing_support::sizedBody;
using Strings = std::vector<std::string>;

// Drives the screen end to end: server replies go in through reply() and festival(), open() enters
// the panel, and the helpers read the model back as short strings. The constructor order matters,
// since panels and texts are set up before startManager().
class FestivalScreenRig : public activity_tests::ActivityRig {
 public:
  FestivalScreenRig() {
    // The picture client is static to the view, so it is set before any panel can ask for a
    // picture. The http member already exists here, because its default initializer runs before
    // the constructor body.
    FestivalActivity_View::SetPictureClient(http);
    // The registry outlives a rig, and each test builds a new one, so the probe view is registered
    // on the first pass and skipped later.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    // The button, dialog and ship texts expected below come from this table. The dialog's {0}
    // takes the ship's name, so ship_3 gives "Take the Cutter?".
    plat::ui::Localization::SetTable("EN", {{"MainScreen_get", "Get"},
                                            {"Received", "Done"},
                                            {"go", "Go"},
                                            {"Tip_Confirm_RecieveBlueMapCustomize", "Take the {0}?"},
                                            {"ship_3", "Cutter"}});
    startManager();
  }
  // Takes this rig's fake client out of the static slot, so that a later test does not fetch
  // pictures through it.
  ~FestivalScreenRig() { FestivalActivity_View::SetPictureClient(nullptr); }

  // This overload hides the base one of the same name, so the call is qualified; unqualified it
  // would not find the base version. The message is turned into a sized body first.
  void reply(std::int16_t id, const google::protobuf::MessageLite& message) { ActivityRig::reply(id, sizedBody(message)); }
  void festival(const Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO& list = testing_support::festivalList()) {
    reply(FAM::FES_GET_ALL, list);
    frame();
  }
  // The result is dereferenced with no null check, so the view must exist by then; the tests call
  // open() before they use view() or model().
  FestivalActivity_View& view() { return *manager->GetView<FestivalActivity_View>(UiTag::FestivalActivity); }
  FestivalActivity_Model& model() { return *view().m_model; }
  // Entered from the main screen, the first panel.
  void open() {
    manager->Enter(UiTag::FestivalActivity);
    frame();
  }
  // "m_index" of the selected left item and "title" of each row.
  std::string selected() {
    auto item = model().ActivityList.selectedItem();
    auto bookmark = model().BookmarkList.selectedItem();
    return fmt::format("{}/{}", item ? item->m_index : -1, bookmark ? bookmark->m_index : -1);
  }
  // Titles come out in list order, so comparing them checks the sorting as well as the content.
  Strings rows() {
    Strings out;
    for (const auto& row : model().TaskList.items()) out.push_back(row->TitleProperty.get());
    return out;
  }
  // Returns null for an index that is not listed. Callers dereference the result at once, so the
  // index must be in the list last sent.
  std::shared_ptr<ActivityItem> item(std::int32_t index) {
    for (const auto& i : model().ActivityList.items()) {
      if (i->m_index == index) return i;
    }
    return nullptr;
  }

  std::shared_ptr<testing_support::FakeHttpClient> http = std::make_shared<testing_support::FakeHttpClient>();
};

TEST(FestivalActivity_Model, SelectionsResetOnlyFromTheMainScreenAndSurviveRepliesAndPushes) {
  FestivalScreenRig rig;
  rig.festival();
  rig.open();
  // An exact count also catches a request that is sent twice on entering.
  EXPECT_EQ(rig.requests.count(3060, 1), 1u);
  EXPECT_EQ(rig.selected(), "5/1") << "the advert entry first, its first advert";
  EXPECT_EQ(rig.model().TypeIndexProperty.get(), 3);

  // The spring tasks: bookmarks 1 and 2; rows of sub-tab 1 in (state, sid) order.
  rig.item(3011)->OnSelect();
  EXPECT_EQ(rig.selected(), "3011/1");
  EXPECT_EQ(rig.rows(), (Strings{"task_3", "task_2"}));
  // The entry's dot sums up its bookmarks: it is lit by a task of the second bookmark while the
  // first, selected one has no dot.
  EXPECT_TRUE(rig.item(3011)->HasOverActivityProperty.get());
  EXPECT_TRUE(rig.item(3011)->ToggleProperty.get());
  EXPECT_FALSE(rig.model().BookmarkList.ptrAt(0)->HasOverActivityProperty.get());
  EXPECT_TRUE(rig.model().BookmarkList.ptrAt(1)->HasOverActivityProperty.get()) << "task 1 of sub-tab 2 is claimable";
  EXPECT_FALSE(rig.item(5)->HasOverActivityProperty.get()) << "adverts show no dot";

  // A push of task 3 (now claimable, " 1 " with blanks): the same entry, bookmark and rows.
  int resets = 0;
  // Set after the selections above, so the counter starts at 0 for the push. It replaces the hook
  // that was there, so for the rest of the test a reset is counted and nothing else.
  rig.model().viewHooks.resetScroll = [&resets] { ++resets; };
  // The address is kept to tell a refreshed row from a rebuilt one, which could show the same
  // title.
  const TaskItem* firstRow = rig.model().TaskList.ptrAt(0);
  // The base overload is named here because the body is already sized; the sub-tab " 1 " must
  // still match bookmark 1 after trimming.
  rig.ActivityRig::reply(FAM::FES_PUSH_ACTIVITY_TASK,
                         sizedBody(testing_support::taskPush({{"spring", actTask(3, 0, " 1 ")}})));
  EXPECT_EQ(rig.selected(), "3011/1");
  EXPECT_EQ(rig.rows(), (Strings{"task_3", "task_2"}));
  EXPECT_EQ(rig.model().TaskList.ptrAt(0), firstRow) << "rows refreshed in place";
  EXPECT_EQ(rig.model().TaskList.ptrAt(0)->ButtonStateProperty.get(), "Get");
  EXPECT_TRUE(rig.model().BookmarkList.ptrAt(0)->HasOverActivityProperty.get());
  EXPECT_EQ(resets, 0) << "the scroll stays";

  // Another bookmark resets the scroll; the same one again does nothing.
  rig.model().BookmarkList.ptrAt(1)->OnSelect();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(rig.rows(), (Strings{"task_1"}));
  rig.model().BookmarkList.ptrAt(1)->OnSelect();
  EXPECT_EQ(resets, 1);

  // Hidden and shown from another panel: kept; from the main screen: the first again.
  rig.view().hide();
  // The previous panel is set by hand, before show(), which decides from it whether to keep or
  // reset the selections. No real navigation takes place.
  rig.manager->prevTag = UiTag::BattlePass_View;
  rig.view().show({});
  EXPECT_EQ(rig.selected(), "3011/2");
  rig.manager->prevTag = UiTag::MainScreen;
  rig.view().show({});
  EXPECT_EQ(rig.selected(), "5/1");

  // An empty list closes the screen.
  Proto::CLIENT_LOGIC_GET_ALL_ACTIVITY_INFO empty;
  *empty.mutable_result() = testing_support::resultOf(true);
  // The reply has a result and an index but no entries, so it is the missing entries that close
  // the screen.
  empty.mutable_act_info()->set_index(3000);
  rig.festival(empty);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

TEST(FestivalActivity_Model, BookmarksTakeRowsByTheirTrimmedSubTabAndAnEntryWithoutThemShowsPage10) {
  // The whole trimmed text must be the number: "11" is not taken for 1 by its first digit, and an
  // empty text does not count as 0.
  EXPECT_TRUE(FestivalActivity_Model::BelongsTo(" 2 ", 2));
  EXPECT_TRUE(FestivalActivity_Model::BelongsTo("2", 2));
  EXPECT_FALSE(FestivalActivity_Model::BelongsTo("11", 1));
  EXPECT_FALSE(FestivalActivity_Model::BelongsTo("", 0));

  FestivalScreenRig rig;
  auto list = testing_support::festivalList();
  // "summer" loses its sub-tabs; "spring" gains a claimable row of sub-tab 11.
  for (auto& activity : *list.mutable_act_info()->mutable_activaty()) {
    if (activity.act_name() == "summer") activity.mutable_activity_task()->clear_sub_type();
    // A claimable row is needed here: if "11" were matched to bookmark 1, that bookmark's dot
    // would light up and the check below would fail.
    if (activity.act_name() == "spring") *activity.mutable_activity_task()->add_act_task() = actTask(4, 0, "11");
  }
  rig.festival(list);
  rig.open();
  rig.item(3021)->OnSelect();
  EXPECT_EQ(rig.model().TypeIndexProperty.get(), FestivalActivity_Model::kEmptyPage);
  EXPECT_TRUE(rig.model().BookmarkList.empty());
  EXPECT_TRUE(rig.rows().empty());
  rig.item(3011)->OnSelect();
  EXPECT_EQ(rig.model().TypeIndexProperty.get(), 1);
  EXPECT_FALSE(rig.model().BookmarkList.ptrAt(0)->HasOverActivityProperty.get()) << "11 is not 1";
  EXPECT_EQ(rig.model().BgColorProperty.get(), "444A5C32");
  // The title order puts task 3 first, and no push has changed its state in this test, so its
  // button has the colour of a row that cannot be claimed.
  EXPECT_EQ(rig.model().TaskList.ptrAt(0)->BtnColorProperty.get(), "EAAB21") << "task 3 is not claimable";

  // The exchange entry's rows, as exchange rows.
  rig.item(3012)->OnSelect();
  EXPECT_EQ(rig.rows(), (Strings{"exchange_7"}));
  // Tasks and exchanges share one list, and the row's type tells them apart.
  EXPECT_EQ(rig.model().TaskList.ptrAt(0)->TypeIndexProperty.get(), TaskItem::Type_Exchange);
}

TEST(FestivalActivity_Model, TheCustomizePageItsProgressShipAndClaim) {
  struct Case {
    const char* text;
    float value;
  };
  // The value is the quotient held within 0 to 1: "3/4" gives 0.75, "5/4" would be 1.25 and gives
  // 1, "-1/4" gives 0. A zero divisor and a text that is not exactly two numbers give 0 instead of
  // dividing.
  for (const Case& c : {Case{"3/4", 0.75f}, Case{"3", 0}, Case{"a/4", 0}, Case{"3/0", 0}, Case{"5/4", 1}, Case{"-1/4", 0},
                        Case{"3/4/5", 0}, Case{"", 0}}) {
    EXPECT_FLOAT_EQ(FestivalActivity_Model::ProgressValue(c.text), c.value) << c.text;
  }

  FestivalScreenRig rig;
  rig.festival();
  rig.open();
  rig.item(3031)->OnSelect();
  EXPECT_EQ(rig.requests.count(3060, 2), 1u) << "a customize entry asks for its activity";
  FestivalActivity_Model& model = rig.model();
  EXPECT_EQ(model.TypeIndexProperty.get(), 6);
  // The label shows the server's text as it came, while the bar takes its quotient, 1/2 = 0.5.
  EXPECT_EQ(model.BlueMapCustomizeProgressLabelProperty.get(), "1/2");
  EXPECT_FLOAT_EQ(model.BlueMapCustomizeProgressProperty.get(), 0.5f);
  EXPECT_EQ(model.BlueMapCustomizeRecieveLabelProperty.get(), "Get");
  EXPECT_EQ(model.BlueMapCustomizeRecieveColorProperty.get(), "B68629");
  EXPECT_FALSE(model.ChoosedShipProperty.get());

  // No ship: a warning and nothing sent; with one: the dialog, then the claim.
  model.RecieveBlueMap();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Tip_ChooseShip");
  EXPECT_EQ(rig.requests.count(3060, 3), 0u);
  // The ship is held before it is looked up by its type, as the choice below needs a ship to pass
  // on.
  rig.holdShip(3, 2);
  model.ChooseBlueMapCustomizeShip(ShipFactoryManager::Find()->GetShipByShipType(3));
  EXPECT_TRUE(model.ChoosedShipProperty.get());
  EXPECT_EQ(model.BlueMapCustomizeShipNameProperty.get(), "Cutter");
  model.RecieveBlueMap();
  EXPECT_EQ(rig.requests.count(3060, 3), 0u) << "nothing before the confirmation";
  // confirmDialog() returns the dialog's text and also confirms it, which sends the claim. The
  // zero count must therefore be checked before this call and the single request after it.
  EXPECT_EQ(store_tests::confirmDialog(), "Take the Cutter?");
  ASSERT_EQ(rig.requests.count(3060, 3), 1u);
  const auto claim = rig.lastMessage<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(3060, 3);
  EXPECT_EQ(claim.act_name(), testing_support::kBlueActivity);
  EXPECT_EQ(claim.mission_sid(), 9);
  EXPECT_EQ(claim.count(), 1);

  // A hide forgets the ship.
  rig.view().hide();
  // The reference taken earlier is still good here, since the model stays with the view through a
  // hide.
  EXPECT_FALSE(model.ChoosedShipProperty.get());
  EXPECT_EQ(model.BlueMapCustomizeShipNameProperty.get(), "");

  // Without its sub-type the page has no texts; the progress of "3/0" is 0.
  auto bare = testing_support::festivalList();
  for (auto& activity : *bare.mutable_act_info()->mutable_activaty()) {
    if (activity.act_name() != testing_support::kBlueActivity) continue;
    activity.mutable_activity_task()->clear_sub_type();
    // A divisor of 0 is sent together with the missing sub-type, so one reply covers both edge
    // cases: the label keeps "3/0" and the bar stays at 0.
    activity.mutable_activity_task()->mutable_act_task(0)->set_progress("3/0");
  }
  rig.festival(bare);
  rig.view().hide();
  // Coming from a panel other than the main screen keeps entry 3031, which is found again by index
  // in the new list.
  rig.manager->prevTag = UiTag::BattlePass_View;
  rig.view().show({});
  ASSERT_EQ(rig.selected(), "3031/-1");
  EXPECT_EQ(model.BlueMapCustomizeContextProperty.get(), "");
  EXPECT_EQ(model.BlueMapCustomizeProgressLabelProperty.get(), "3/0");
  EXPECT_FLOAT_EQ(model.BlueMapCustomizeProgressProperty.get(), 0);

  // Commands of the customize page do nothing on another entry.
  rig.view().show({});
  rig.item(3011)->OnSelect();
  model.ChooseBlueMapCustomizeShip(ShipFactoryManager::Find()->GetShipByShipType(3));
  model.RecieveBlueMap();
  // An empty text means that no dialog is up, so the claim stopped before asking for confirmation.
  EXPECT_EQ(store_tests::confirmDialog(), "");
}

TEST(FestivalActivity_Model, AdvertLinksOpenTheBrowserOnlyForPlainHttpsAddresses) {
  struct Case {
    const char* url;
    bool browser;
  };
  for (const Case& c : {Case{"https://ads.test/page?id=3", true}, Case{"http://ads.test/page", false},
                        Case{"see https://ads.test", false}, Case{"https://", false}, Case{"https://ads .test", false},
                        Case{"https://ads.test/\x01", false}, Case{"Store", false}}) {
    EXPECT_EQ(FestivalActivity_Model::OpensInBrowser(c.url), c.browser) << c.url;
  }

  FestivalScreenRig rig;
  auto host = std::make_shared<plat::DesktopHost>();
  // The host is global to the process, so the old one is kept and put back at the end.
  const auto before = plat::currentHost();
  plat::setCurrentHost(host);
  auto list = testing_support::festivalList();
  // The advert at position 1 of the message is the one selected on opening, as the recorded call
  // below shows, so the bookmarks do not follow the message order.
  list.mutable_advert_info(0)->mutable_advert(1)->set_url("https://ads.test/a");
  rig.festival(list);
  rig.open();
  ASSERT_EQ(rig.selected(), "5/1");
  rig.model().GetIntoUrl();
  EXPECT_EQ(host->calls(), (std::vector<plat::HostCall>{{"OpenURL", {"https://ads.test/a"}}}));
  // "Store" is an in-game page.
  rig.model().BookmarkList.ptrAt(1)->OnSelect();
  rig.model().GetIntoUrl();
  rig.frame();
  // Still the one call from before: the page name did not reach the browser.
  EXPECT_EQ(host->calls().size(), 1u);
  plat::setCurrentHost(before);
}

TEST(FestivalActivity_Model, AdvertPicturesAreSizedByTheClipWidthAndAStaleFetchIsDropped) {
  FestivalScreenRig rig;
  rig.festival();
  rig.open();
  // Opening selects the first advert, and that alone starts its fetch. It is left unanswered so
  // that it can arrive late.
  ASSERT_EQ(rig.http->calls().size(), 1u);
  EXPECT_EQ(rig.http->calls()[0].request->url(), "http://ads.test/a.png");
  rig.model().BookmarkList.ptrAt(1)->OnSelect();
  ASSERT_EQ(rig.http->calls().size(), 2u);

  // The second selection's picture comes first; the first one's later answer is dropped.
  rig.http->calls()[1].request->complete(200, testing_support::pngHeader(400, 200), {});
  rig.frame();
  const plat::ui::Texture* texture = rig.view().advertTexure.get();
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->mainTexture, nullptr);
  EXPECT_EQ(texture->mainTexture->name, "http://ads.test/b.png");
  EXPECT_EQ(texture->width, 300);
  EXPECT_EQ(texture->height, 150);
  // If this late answer were used, the name would turn to a.png and the square picture would get a
  // height of 300.
  rig.http->calls()[0].request->complete(200, testing_support::pngHeader(100, 100), {});
  rig.frame();
  EXPECT_EQ(texture->mainTexture->name, "http://ads.test/b.png");

  // A failed fetch, a body that is no picture and one over the cap change nothing.
  for (const std::string& body : {std::string("<html>"), testing_support::pngHeader(9000, 10)}) {
    // Selecting the bookmark already shown does nothing, so the test goes to the other one and
    // back to start a new fetch; last() is then the one for the second advert.
    rig.model().BookmarkList.ptrAt(0)->OnSelect();
    rig.model().BookmarkList.ptrAt(1)->OnSelect();
    rig.http->last().complete(200, body, {});
    rig.frame();
    EXPECT_EQ(texture->mainTexture->name, "http://ads.test/b.png") << body;
    EXPECT_EQ(texture->height, 150);
  }
  rig.model().BookmarkList.ptrAt(0)->OnSelect();
  rig.http->last().complete(404, "gone", {});
  rig.frame();
  // The first advert is selected now, but its fetch failed, so the picture of the second one
  // stays.
  EXPECT_EQ(texture->mainTexture->name, "http://ads.test/b.png");
  // Two unusable bodies and the 404 make three warnings; more are allowed.
  EXPECT_GE(rig.log.count(plat::LogLevel::Warning, "advert picture"), 3);
}

// The shown label texts of the active rows below a list's grid, each row's child at the path.
Strings rowLabels(const plat::GameObject& root, std::string_view grid, std::string_view path) {
  Strings out;
  // A path that does not exist gives an empty list, so a wrong grid name shows up as a failed
  // comparison and not as a crash.
  const plat::GameObject* list = root.FindChild(grid);
  if (!list) return out;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    const plat::GameObject* row = list->GetChild(i);
    // Inactive children are left out, and so is a row with no label at the path, so a missing
    // label shows as a shorter list.
    if (!row->activeSelf()) continue;
    if (const auto* label = plat::FindChildComponent<plat::ui::Label>(*row, path)) out.push_back(label->text);
  }
  return out;
}

TEST(FestivalActivity_Model, ThePackageTemplateGivesEveryPathAndCapsServerTexts) {
  FestivalScreenRig rig;
  auto list = testing_support::festivalList();
  // A title of 40 characters, markup and two-byte letters among them; a notice of 1500.
  const std::string longTitle = "[url=Store]" + std::string("\xC3\xA9") + std::string(28, 'x');
  for (auto& activity : *list.mutable_act_info()->mutable_activaty()) {
    if (activity.act_name() != "spring") continue;
    for (auto& sub : *activity.mutable_activity_task()->mutable_sub_type()) sub.set_title(longTitle);
    activity.mutable_activity_task()->mutable_act_task(0)->set_title(std::string(50, 't'));
    activity.mutable_activity_task()->mutable_act_task(0)->mutable_award_prop(0)->set_tip("tip of the reward");
  }
  list.mutable_notice_info(0)->mutable_notice(0)->set_context(std::string(1500, 'n'));
  rig.festival(list);
  rig.open();
  FestivalActivity_View& view = rig.view();
  // These pointers are bound by path, so a null here means that the template lacks the object or
  // has it under another name.
  EXPECT_NE(view.activityTexture.get(), nullptr);
  EXPECT_NE(view.advertTexure.get(), nullptr);
  EXPECT_NE(view.noticeTexure.get(), nullptr);
  EXPECT_NE(view.taskListView.get(), nullptr);
  EXPECT_NE(view.noticeView.get(), nullptr);
  EXPECT_NE(view.adScroolView.get(), nullptr);
  EXPECT_NE(view.advertView.get(), nullptr);
  const plat::GameObject& root = view.gameObject();
  // The left list runs from adverts through the activities to the notices.
  EXPECT_EQ(rowLabels(root, "Activities/Grid", "Title"),
            (Strings{"adverts", "spring_tasks", "spring_shop", "summer_tasks", "FestivalAct_blue", "news"}));

  rig.item(3011)->OnSelect();
  EXPECT_EQ(rowLabels(root, "Bookmarks/Grid", "Title"), (Strings{"1", "2"}));
  const auto* title = plat::FindChildComponent<plat::ui::Label>(root, "Task/Top/Title");
  ASSERT_NE(title, nullptr);
  // The cap counts characters, not bytes: 11 of markup, 1 two-byte letter and 12 x make 24. A cap
  // of 24 bytes would leave 11 x.
  EXPECT_EQ(title->text, "[url=Store]\xC3\xA9" + std::string(12, 'x')) << "24 characters";
  EXPECT_FALSE(title->supportEncoding) << "no link markup in a server text";
  // Row titles have their own cap: the 50 letters sent are cut to 32.
  EXPECT_EQ(rowLabels(root, "Task/List/Grid", "Title"), (Strings{std::string(32, 't'), "task_2"}));
  EXPECT_EQ(rowLabels(root, "Task/List/Grid", "Button/Receive/Label"), (Strings{"Get", "Done"}));
  const plat::GameObject* reward = rig.model().TaskList.at(0)->AwardList.at(0)->itemObject.get();
  // The missing reward is turned into a null tip, so the assertion below reports it before
  // anything is dereferenced.
  const auto* held = reward ? plat::FindChildComponent<BMTip>(*reward, "Icon") : nullptr;
  ASSERT_NE(held, nullptr) << "a press-and-hold on a reward shows its tip";
  EXPECT_EQ(held->tip, "tip of the reward");

  rig.item(3040)->OnSelect();
  const auto* notice = plat::FindChildComponent<plat::ui::Label>(root, "Notice/Scroll/Context");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text, std::string(1000, 'n'));
  // The cut to 1000 is made for the label alone.
  EXPECT_EQ(rig.model().NoticeContextProperty.get().size(), 1500u) << "the model keeps the whole text";
}

TEST(ActivityOwnership, TheScreenKeepsItsEntryAcrossAReplyThatReplacedItAndFindsItAgain) {
  FestivalScreenRig rig;
  rig.festival();
  rig.open();
  rig.item(3011)->OnSelect();
  // Holding the item by shared pointer lets the test look at it after the screen has replaced it
  // with a new one.
  const std::shared_ptr<ActivityItem> kept = rig.model().lastActivitySelecte();
  rig.view().hide();
  // A new list while hidden: the manager drops the entries the screen holds.
  rig.festival();
  // Same index but another object proves that the manager really swapped the entry; without this
  // the checks below would pass on an unchanged list.
  ASSERT_NE(FAM::FindEntry(FAM::allActivitys, 3011).get(), kept->m_infoItem.get());
  // The old entry is still readable because the item holds on to it, so a list that arrives while
  // the screen is hidden cannot leave it pointing at freed data.
  EXPECT_EQ(kept->m_infoItem->actName, "spring");
  EXPECT_EQ(kept->m_infoItem->actTaskList->size(), 3u);
  rig.manager->prevTag = UiTag::BattlePass_View;
  rig.view().show({});
  EXPECT_EQ(rig.selected(), "3011/1");
  EXPECT_EQ(rig.model().lastActivitySelecte()->m_infoItem.get(), FAM::FindEntry(FAM::allActivitys, 3011).get());
  // The replaced item is switched off as well, so it does not stay marked as selected beside its
  // successor.
  EXPECT_FALSE(kept->ToggleProperty.get());
}

// The task page serves the task and exchange kinds only; under any other page it
// would stay shown with the previous entry's claim buttons.
TEST(FestivalActivityTemplate, TaskPageShowsForTaskAndExchangeOnly) {
  FestivalScreenRig rig;
  rig.festival();
  rig.open();
  const plat::GameObject* task = rig.view().gameObject().FindChild("Task");
  ASSERT_NE(task, nullptr);
  // Of these, 1 and 2 are the task and exchange kinds; 3, 6 and 10 are the advert, customize and
  // empty pages seen in the tests above.
  const struct {
    std::int32_t typeIndex;
    bool shown;
  } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {6, false}, {10, false}};
  for (const auto& c : cases) {
    // The property is set directly, without selecting an entry, so this checks the template's own
    // binding apart from the model's choice of page.
    rig.model().TypeIndexProperty.set(c.typeIndex);
    rig.frame();
    // The page is shown and hidden through its widget's enabled flag, so that is what is read
    // here, not whether the object is active.
    EXPECT_EQ(task->GetComponent<plat::ui::Widget>()->enabled(), c.shown) << "TypeIndex " << c.typeIndex;
  }
}

}  // namespace
