// The activities road against the stand-in game server's activity script, the
// player "me", on the fake clock: the activities screen opened (3060/1 -> 3201)
// with its entries, bookmarks, rows and the advert picture sized from its header;
// the spring tasks; the blueprint-customize entry (kind 6) selected (3060/2 ->
// 3202); a task claimed (3060/3 -> 3204, 3203); an exchange through its pop-up
// (3060/3 -> 3204, 3203); the novice activity asked and its panel (3060/4 -> 3208,
// each), its day groups, tabs, rows, countdown and the milestones on the bar, day 2
// selected, and a milestone claimed (3060/5 -> 3208); the grow-up fund (3060/25 ->
// 3218), its purchase (3060/27 -> 3219) through the payment pop-up on WeChat
// (3007/6 -> 2053, the host's "wechatPay"), the fund bought (3218 pushed), a step
// claimed (3060/26 -> 3218) and the fund closed (3060/25); the compensation page on
// the chest stage, claimed (3010/17 -> 1294, the page told by
// E_ResourceCompensation_RSP, 439); the award display (1530 pushed); the pass
// screen (3060/20 -> 3213) and a level cell's free reward claimed (3060/21 -> 3216).
// Every request is printed as "MAIN/SUB" with its bytes, every reply by its id with
// its body, every panel as it becomes current, then the screens' bound texts, in the
// words of the sample package's language file. Each step waits on its applied
// answers, never on time: two runs print the same. Exits 0 when the road finished.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/FestivalActivity_View.h"
#include "commerce/activity/GrowUpAct_view.h"
#include "commerce/activity/ItemCollection.h"
#include "commerce/activity/LevelListItem.h"
#include "commerce/activity/NoviceActivity_View.h"
#include "commerce/activity/POP_Exchange.h"
#include "commerce/activity/POP_ShowGetAward.h"
#include "commerce/battlepass/BattlePass_View.h"
#include "hub/main/MainViewManager.h"
#include "player/CommonManager.h"
#include "tests/commerce/battlepass/BattlePassRoadRig.h"
#include "tests/support/ActivityScript.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/PngHeader.h"
#include "tests/support/SampleTexts.h"
#include "tools/RoadDemoStep.h"
#include "tools/ToolHelp.h"
#include "ui/popups/PopupOpeners.h"

namespace {

using commerce_tests::BattlePassRoadRig;
using Corvane::UI::UiTag;
using FAM = FestivalActivityManager;
using Script = testing_support::ActivityScript;

// Gives an empty string, not null, for false, so the result can go straight to a "%s". A list
// entry that is selected but has no dot prints " selected" and then nothing before its closing
// bracket.
const char* yes(bool value, const char* text) { return value ? text : ""; }

// Runs the road as one chain of steps and prints. Members are built in the order declared (the
// view stub, the rig, the picture client) before the constructor's body uses them, and go in
// reverse, so the stub outlives the rig. The helpers look their view or model up anew on each call
// and keep no pointer between steps.
class ActivitiesDemo {
 public:
  ActivitiesDemo() {
    // Comes before login and the first screen, so that the texts printed later are the sample
    // package's words.
    testing_support::useSamplePackageTexts();
    screens_.showGetAward = [](const std::string& title, const std::vector<Proto::Icon>& icons) {
      POP_ShowGetAward_View::Open(title, icons);
    };
    // The server needs its activity script before run() logs in and the steps begin to ask.
    Script::install(rig_.server);
    FestivalActivity_View::SetPictureClient(http_);
    // The manager is looked up when the claim is made, not when the hook is set; without one,
    // nothing is sent.
    ItemCollection_Model::hooks.sendReceiveCompensation = [] {
      if (MainViewManager* m = MainViewManager::Find()) m->SendReceiveCompensation();
    };
  }
  ~ActivitiesDemo() {
    // The picture client and the hook are set through their classes, not on an instance, so they
    // would outlast this object. This body runs before the members are destroyed, so the view is
    // given null while http_ is still held here.
    FestivalActivity_View::SetPictureClient(nullptr);
    ItemCollection_Model::hooks.sendReceiveCompensation = {};
  }

  // False as soon as one part fails. The parts share one login and one player, so their order is
  // part of the printed result.
  bool run() {
    std::printf("== login\n");
    if (!rig_.login()) return fail("the login");
    // The command centre at level 7: the fund's first step reached, the others not.
    Player::player->Buildings()->at(Player::BLD_COMMAND_CENTER)->level = 7;
    // && stops at the first false, so nothing after a failed step or print is run. The award
    // display has no method of its own: the server pushes it, hence no request and one reply.
    return festival() && novice() && fund() && compensation() &&
           step("the award display", 0, 1, [this] { rig_.push(Script::awardDisplay()); }) && printAwardDisplay() &&
           pass();
  }

 private:
  // The two numbers of each step are its requests and its replies. The prints answer a bool too,
  // so they are links of the same chain: each reads the screen as the step before it left it, and
  // a missing screen ends the road. The advert counts 0 and 0 because its picture comes through
  // the HTTP client, not the game server.
  bool festival() {
    return step("the activities screen", 1, 1, [this] { rig_.manager->Enter(UiTag::FestivalActivity, {}); }) &&
           printScreen() && step("the advert picture", 0, 0, [this] { answerAdvert(); }) && printAdvert() &&
           step("the spring tasks", 0, 0, [this] { select(3011); }) && printScreen() &&
           step("the blueprint entry (kind 6)", 1, 1, [this] { select(3031); }) && printCustomize() &&
           step("the spring tasks' second bookmark", 0, 0, [this] {
             // The step before left the blueprint entry selected, so the spring tasks are selected
             // again first: bookmark() acts on the page shown. Its argument counts from 0, so 1 is
             // the second bookmark.
             select(3011);
             bookmark(1);
           }) && printScreen() &&
           step("task 1 claimed", 1, 2, [this] { receive(1); }) && printScreen() &&
           step("the spring shop", 0, 0, [this] { select(3012); }) && printScreen() &&
           step("the exchange pop-up", 0, 0, [this] { receive(7); }) && printExchange() &&
           step("two exchanged", 1, 2, [this] { exchangeTwo(); }) && printScreen();
  }

  // The activity is asked for first, and opening the panel counts a request of its own. The panel
  // is printed after opening, after day 2 and after the claim, so the three prints can be
  // compared.
  bool novice() {
    // The main screen asks for the novice activity before its button opens the panel.
    return step("the novice activity", 1, 1, [] { FAM::SendGetAllNoviceActivity(); }) &&
           step("the novice panel", 1, 1, [this] { rig_.manager->Enter(UiTag::NoviceActivity, {}); }) && printNovice() &&
           step("day 2", 0, 0, [this] { selectDay(2); }) && printNovice() &&
           step("the first milestone claimed", 1, 1, [this] { claimMilestone(); }) && printNovice();
  }

  // Paying does not yet show the fund as bought: the script pushes that state in a step of its
  // own, with no request and one reply, and only then is the fund printed again and a step
  // claimed. The level 5 step can be claimed because run() set the command centre to 7. Closing
  // counts one request and waits for no reply.
  bool fund() {
    return step("the grow-up fund", 1, 1, [this] { openFund(); }) && printFund() &&
           step("the fund's purchase", 1, 1, [this] { fundModel([](GrowUpAct_Model& m) { m.Purchase(); }); }) &&
           demo_support::PrintPayPopup(rig_, "activities_demo") && step("WeChat: pay", 1, 1, [this] { pay(); }) &&
           step("the fund bought (pushed)", 0, 1, [this] { rig_.push(Script::fundState(true)); }) && printFund() &&
           step("the level 5 step claimed", 1, 1, [this] { claimStep(5); }) && printFund() &&
           step("the fund closed", 1, 0, [this] { fundModel([](GrowUpAct_Model& m) { m.Exit(); }); });
  }

  // The page has to stay shown after the claim, since printCollection() fails when
  // collectionView() finds no shown page. The player's totals are printed last, after the claim's
  // reply.
  bool compensation() {
    return step("the compensation page", 0, 0, [this] { openCompensation(); }) && printCollection() &&
           step("the compensation claimed", 1, 1, [this] { collection([](ItemCollection_Model& m) { m.Receive(); }); }) &&
           printCollection() && printPlayer();
  }

  // The tap on the locked reward is expected to send nothing, hence 0 and 0. No print stands
  // between the two taps, so the second list of levels shows the outcome of both.
  bool pass() {
    return step("the pass screen", 1, 1, [this] { rig_.manager->Enter(UiTag::BattlePass_View, {}); }) && printLevels() &&
           step("level 4's locked paid reward tapped", 0, 0, [this] { level(4, false); }) &&
           step("level 1's free reward claimed", 1, 1, [this] { level(1, true); }) && printLevels();
  }

  // Written to stderr, which keeps stdout to the road's own lines. The constant false lets a
  // caller report and leave its chain in one return.
  static bool fail(const char* step) {
    std::fprintf(stderr, "activities_demo: %s did not finish\n", step);
    return false;
  }

  // The step, then the host calls it made.
  bool step(const char* title, std::size_t requests, std::size_t replies, const std::function<void()>& action) {
    // The road's steps all pass through here with the same rig, tool name and shown_, so they
    // differ only in title, counts and action.
    return demo_support::RoadDemoStepWithHost(rig_, shown_, "activities_demo", title, requests, replies, action);
  }

  // Null unless the view exists and its panel is the current one, so a helper does not act on a
  // screen that another panel has replaced. The view keeps ownership of the model.
  FestivalActivity_Model* screen() {
    auto* view = rig_.manager->GetView<FestivalActivity_View>(UiTag::FestivalActivity);
    return view && rig_.manager->currentTag == UiTag::FestivalActivity ? view->m_model.get() : nullptr;
  }

  // Goes by the entry's own index, such as 3011, not by its place in the list. When no entry has
  // it, nothing is selected and no error is given here; the print that follows shows which entry
  // is selected.
  void select(std::int32_t index) {
    if (FestivalActivity_Model* s = screen()) {
      for (const auto& item : s->ActivityList.items()) {
        if (item->m_index == index) item->OnSelect();
      }
    }
  }

  void bookmark(std::size_t at) {
    FestivalActivity_Model* s = screen();
    // The size is checked before the access: bookmark(1) needs at least two bookmarks and
    // otherwise does nothing.
    if (s && s->BookmarkList.size() > at) s->BookmarkList.ptrAt(at)->OnSelect();
  }

  // The row of the task or exchange on the page shown.
  void receive(std::int32_t sid) {
    FestivalActivity_Model* s = screen();
    if (!s) return;
    for (const auto& row : s->TaskList.items()) {
      // A row holds a task, an exchange or neither, and the sid is taken from the first that is
      // there. receive(7) on the shop page thus finds the exchange whose sid is 7, while a row
      // with neither counts as 0, which no step asks for.
      const std::int32_t rowSid = row->m_activityTask      ? row->m_activityTask->sid()
                                  : row->m_actExchangeTask ? row->m_actExchangeTask->sid()
                                                           : 0;
      if (rowSid == sid) {
        // The method returns right after the claim, so the loop does not go on over the rows once
        // Receive() has run.
        row->Receive();
        return;
      }
    }
  }

  void answerAdvert() {
    // Without a fetch there is no last call to answer; the step then does nothing and
    // printAdvert() reports the missing picture.
    if (http_->calls().empty()) return;
    // A 600 by 240 PNG header stands for the whole picture, as the size is read from the header.
    // The frame after it runs before printAdvert() looks at the texture.
    http_->last().complete(200, testing_support::pngHeader(600, 240), {});
    rig_.frame();
  }

  // The count is raised before it is confirmed, and festival() counts a single request for the two
  // calls together. Without the pop-up nothing is sent.
  void exchangeTwo() {
    POP_Exchange_Model* popup = rig_.popupModel<POP_Exchange_View>();
    if (!popup) return;
    popup->AddCount();
    popup->SureExchange();
  }

  // The same rule as screen(): a model only while the novice panel is the current one.
  NoviceActivity_Model* novicePanel() {
    auto* view = rig_.manager->GetView<NoviceActivity_View>(UiTag::NoviceActivity);
    return view && rig_.manager->currentTag == UiTag::NoviceActivity ? view->m_model.get() : nullptr;
  }

  // The index is the group's own number, so 2 means the group numbered 2 and not the third row.
  void selectDay(std::int32_t index) {
    if (NoviceActivity_Model* panel = novicePanel()) {
      for (const auto& row : panel->ActivityList.items()) {
        if (row->m_index == index) row->OnSelect();
      }
    }
  }

  // The first milestone of the panel's bar.
  void claimMilestone() {
    NoviceActivity_Model* panel = novicePanel();
    // The bar may have no milestones, so emptiness is checked before the first is taken.
    if (panel && !panel->NodeList.empty()) panel->NodeList.ptrAt(0)->Receive();
  }

  // The fund is loaded with LoadOtherView and not entered by a tag, so there is no current tag to
  // test; its view is found by type among the engine's objects. A view without a model is passed
  // over, which lets callers use the model unchecked. If several have one, the last found is
  // taken.
  GrowUpAct_view* fundView() {
    GrowUpAct_view* found = nullptr;
    for (GrowUpAct_view* view : rig_.h.engine().FindObjectsOfType<GrowUpAct_view>()) {
      if (view->model) found = view;
    }
    return found;
  }
  // Runs the action on the fund's model, or not at all when no fund view is there. The reference
  // is good for the call only and should not be kept by the action.
  void fundModel(const std::function<void(GrowUpAct_Model&)>& action) {
    if (GrowUpAct_view* view = fundView()) action(*view->model);
  }
  // The fund's state is asked for before its view is loaded, and the step counts one request for
  // the two lines.
  void openFund() {
    FAM::SendGetGrowUpTaskInfo(1);
    rig_.manager->LoadOtherView<GrowUpAct_view>("GrowUpAct");
  }
  // Rows are matched by the level they need, not by position: claimStep(5) claims the row whose
  // value is 5.
  void claimStep(std::int32_t level) {
    fundModel([level](GrowUpAct_Model& m) {
      for (const auto& row : m.TaskList.items()) {
        if (row->valueProperty.get() == level) row->ReceiveAward();
      }
    });
  }
  void pay() {
    if (POP_Pay_Model* popup = rig_.payPopup()) popup->Pay();
  }

  // Found by type like the fund, but the model must also say that it is shown, so a page that
  // exists and is hidden does not count.
  ItemCollection_View* collectionView() {
    ItemCollection_View* found = nullptr;
    for (ItemCollection_View* view : rig_.h.engine().FindObjectsOfType<ItemCollection_View>()) {
      if (view->m_model && view->m_model->UIState()) found = view;
    }
    return found;
  }
  void collection(const std::function<void(ItemCollection_Model&)>& action) {
    if (ItemCollection_View* view = collectionView()) action(*view->m_model);
  }
  // The compensation of 300 metal and 150 crystal, its chest landed.
  void openCompensation() {
    PopupOpeners::ItemCollection_Page({std::int32_t{1}, std::int32_t{300}, std::int32_t{150}});
    // The chests land first and the clock is then moved on by the model's own landing wait. The
    // clock is the fake one, so this takes no real time, and a change of that constant is followed
    // here by itself.
    rig_.chests.land();
    rig_.advance(ItemCollection_Model::kLandingWait);
  }

  // The flag picks the side of the cell: level(1, true) taps the free reward of level 1, level(4,
  // false) the paid reward of level 4. Cells of other levels are skipped.
  void level(std::int32_t number, bool free) {
    BattlePass_Model* s = rig_.passScreen();
    if (!s) return;
    for (const auto& cell : s->LevelList.items()) {
      if (cell->level != number) continue;
      free ? cell->OnClickNormalAward() : cell->OnClickPassAward();
    }
  }

  bool printScreen() {
    FestivalActivity_Model* s = screen();
    if (!s) return fail("the activities screen");
    // The pointers from c_str() are used within this one statement, so they hold even where get()
    // returns a copy.
    std::printf("   page %d, title \"%s\", describe \"%s\", colours %s/%s\n", s->TypeIndexProperty.get(),
                s->TitleProperty.get().c_str(), s->DescribeProperty.get().c_str(), s->BgColorProperty.get().c_str(),
                s->LineColorProperty.get().c_str());
    std::printf("   entries:");
    for (const auto& item : s->ActivityList.items()) {
      std::printf(" [%d kind %d \"%s\"%s%s]", item->m_index, item->m_type, item->TitleProperty.get().c_str(),
                  yes(item->ToggleProperty.get(), " selected"), yes(item->HasOverActivityProperty.get(), " dot"));
    }
    std::printf("\n   bookmarks:");
    for (const auto& b : s->BookmarkList.items()) {
      std::printf(" [%d \"%s\"%s%s]", b->m_index, b->TitleProperty.get().c_str(), yes(b->ToggleProperty.get(), " selected"),
                  yes(b->HasOverActivityProperty.get(), " dot"));
    }
    std::printf("\n   rows:\n");
    for (const auto& row : s->TaskList.items()) {
      std::printf("     \"%s\" \"%s\" \"%s\" button \"%s\" %s%s, gives:", row->TitleProperty.get().c_str(),
                  row->Des1Property.get().c_str(), row->Des2Property.get().c_str(), row->ButtonStateProperty.get().c_str(),
                  row->BtnColorProperty.get().c_str(), yes(row->CanReceiveProperty.get(), " claimable"));
      for (const auto& cell : row->AwardList.items()) std::printf(" [%s]", cell->IconProperty.get().c_str());
      // Costs are printed only for rows that have them, so a plain task's line ends after what it
      // gives.
      if (!row->ExchangeList.empty()) {
        std::printf(", costs:");
        for (const auto& cell : row->ExchangeList.items()) std::printf(" [%s]", cell->IconProperty.get().c_str());
      }
      std::printf("\n");
    }
    return true;
  }

  bool printAdvert() {
    // Asks for the view itself, as the texture belongs to it and not to the model. The view, its
    // texture and the picture in it can each be absent, and each case fails the road.
    auto* view = rig_.manager->GetView<FestivalActivity_View>(UiTag::FestivalActivity);
    const plat::ui::Texture* texture = view ? view->advertTexure.get() : nullptr;
    if (!texture || !texture->mainTexture) return fail("the advert picture");
    // The first size is the picture's own, the second that of the texture element showing it. The
    // number of fetches is printed so that a repeated download would change the output.
    std::printf("   advert \"%s\" %dx%d shown %dx%d, fetches %zu\n", texture->mainTexture->name.c_str(),
                texture->mainTexture->width, texture->mainTexture->height, texture->width, texture->height,
                http_->calls().size());
    return true;
  }

  bool printCustomize() {
    FestivalActivity_Model* s = screen();
    if (!s) return fail("the activities screen");
    // The ship's name is read only when a ship is chosen; otherwise "none" is printed. Progress
    // has two decimals, so a half is "0.50".
    std::printf("   page %d, \"%s\" \"%s\", progress \"%s\" %.2f, button \"%s\" %s, ship %s\n", s->TypeIndexProperty.get(),
                s->BlueMapCustomizeContextProperty.get().c_str(), s->BlueMapCustomizeTimeProperty.get().c_str(),
                s->BlueMapCustomizeProgressLabelProperty.get().c_str(), s->BlueMapCustomizeProgressProperty.get(),
                s->BlueMapCustomizeRecieveLabelProperty.get().c_str(), s->BlueMapCustomizeRecieveColorProperty.get().c_str(),
                s->ChoosedShipProperty.get() ? s->BlueMapCustomizeShipNameProperty.get().c_str() : "none");
    return true;
  }

  bool printExchange() {
    POP_Exchange_Model* popup = rig_.popupModel<POP_Exchange_View>();
    if (!popup) return fail("the exchange pop-up");
    // Printed before exchangeTwo() raises the count, so this is the count the pop-up opens with.
    std::printf("   exchange %d of row %d, \"%s\", needs:", popup->ExchangeCountProperty.get(), popup->sid,
                popup->RemingCountProperty.get().c_str());
    for (const auto& cell : popup->ExchangeList.items()) std::printf(" [%s]", cell->IconProperty.get().c_str());
    std::printf(", gives:");
    for (const auto& cell : popup->AwardList.items()) std::printf(" [%s]", cell->IconProperty.get().c_str());
    std::printf("\n");
    return true;
  }

  // Prints the whole panel each time, groups, tabs, rows and milestones, so a change that
  // selecting a day or claiming makes elsewhere on it is seen too.
  bool printNovice() {
    NoviceActivity_Model* panel = novicePanel();
    if (!panel) return fail("the novice panel");
    std::printf("   \"%s\" \"%s\" \"%s\", completed %d, bar %.2f\n", panel->TitleProperty.get().c_str(),
                panel->CurDayProperty.get().c_str(), panel->ActivityTimeProperty.get().c_str(),
                panel->CompleteledCountProperty.get(), panel->SchedulePercentProperty.get());
    std::printf("   groups:");
    for (const auto& row : panel->ActivityList.items()) {
      std::printf(" [%d \"%s\"%s%s%s]", row->m_index, row->TitleProperty.get().c_str(), yes(row->HasTask(), " tasks"),
                  yes(row->ToggleProperty.get(), " selected"), yes(row->HasOverActivityProperty.get(), " dot"));
    }
    std::printf("\n   tabs:");
    for (const auto& tab : panel->SubTypeList.items()) {
      std::printf(" [%d \"%s\"%s%s]", tab->m_index, tab->TitleProperty.get().c_str(), yes(tab->ToggleProperty.get(), " selected"),
                  yes(tab->HasOverActivityProperty.get(), " dot"));
    }
    std::printf("\n   rows:");
    for (const auto& row : panel->TaskList.items()) {
      std::printf(" [\"%s\" \"%s\" button \"%s\"%s]", row->TitleProperty.get().c_str(), row->LeftCountProperty.get().c_str(),
                  row->ButtonStateProperty.get().c_str(), yes(row->CanReceiveProperty.get(), " claimable"));
    }
    std::printf("\n   milestones:");
    for (const auto& node : panel->NodeList.items()) {
      std::printf(" [%d at %.0f \"%s\" %s \"%s\"]", node->m_activityTask.sid(), node->m_x, node->IconProperty.get().c_str(),
                  node->StateColorProperty.get().c_str(), node->StateTextProperty.get().c_str());
    }
    // Read from the manager and not from the panel, so the line tells whether the alert outside
    // the panel agrees with the dots printed above.
    std::printf("\n   novice alert %s\n", FAM::NoviceActivityNeedAlert() ? "on" : "off");
    return true;
  }

  bool printFund() {
    GrowUpAct_view* view = fundView();
    if (!view) return fail("the grow-up fund");
    // The model needs no check of its own, since fundView() returns only views that have one.
    const GrowUpAct_Model& m = *view->model;
    std::printf("   fund %s, \"%s\" \"%s\", price \"%s\", steps:", m.IsPurchasedProperty.get() ? "bought" : "not bought",
                m.TipsProperty.get().c_str(), m.Tips2Property.get().c_str(), m.PriceProperty.get().c_str());
    for (const auto& row : m.TaskList.items()) {
      std::printf(" [%s \"%s\" %s coin %s state %d]", row->needValueProperty.get().c_str(), row->TipsProperty.get().c_str(),
                  row->ValueColorProperty.get().c_str(), row->CoinProperty.get().c_str(), row->StateProperty.get());
    }
    std::printf("\n");
    return true;
  }

  bool printCollection() {
    ItemCollection_View* view = collectionView();
    if (!view) return fail("the compensation page");
    const ItemCollection_Model& m = *view->m_model;
    // Printed before and after the claim; " received" appears once the model's flag is set.
    std::printf("   page %d \"%s\" button \"%s\"%s, items:", m.pageType, m.TitleProperty.get().c_str(),
                m.BtnLableProperty.get().c_str(), yes(m.ReceivedProperty.get(), " received"));
    for (const auto& item : m.ArcitleList.items()) {
      std::printf(" [%d \"%s\" %s]", item->ArcitleTypeProperty.get(), item->NameProperty.get().c_str(),
                  item->CountProperty.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  // Prints the player's totals, not the amounts gained. It cannot fail and answers true only to
  // fit the chain.
  static bool printPlayer() {
    std::printf("   metal %d, crystal %d\n", Player::player->Metal(), Player::player->Crystal());
    return true;
  }

  bool printAwardDisplay() {
    POP_ShowGetAward_View* found = nullptr;
    // The display is opened by the stub's callback and has no tag to ask by, so it is found by
    // type. Only a view with a model counts, which makes the reads below valid.
    for (POP_ShowGetAward_View* view : rig_.h.engine().FindObjectsOfType<POP_ShowGetAward_View>()) {
      if (view->m_model) found = view;
    }
    if (!found) return fail("the award display");
    std::printf("   award \"%s\", cells:", found->m_model->TitleProperty.get().c_str());
    for (const auto& cell : found->m_model->AwardList.items()) {
      std::printf(" [%s %s]", cell->IconProperty.get().c_str(), cell->CountProperty.get().c_str());
    }
    std::printf("\n");
    return true;
  }

  bool printLevels() {
    BattlePass_Model* s = rig_.passScreen();
    if (!s) return fail("the pass screen");
    std::printf("   levels:");
    // Each cell prints its free and its paid side with the state as a bare number, so a claim
    // shows as a changed number between the two lists.
    for (const auto& cell : s->LevelList.items()) {
      std::printf(" [%d%s free %s state %d, paid %s state %d]", cell->level, yes(cell->AchieveProperty.get(), " reached"),
                  cell->NormalIconProperty.get().c_str(), cell->NormalStateProperty.get(), cell->PassIconProperty.get().c_str(),
                  cell->PassStateProperty.get());
    }
    std::printf("\n");
    return true;
  }

  // The award push opens its display as the client's player screens do.
  testing_support::PlayerViewStub screens_;
  // The activities manager, the main view's replies (1294) and the common ones (1530)
  // beside the pass road's.
  BattlePassRoadRig rig_{[] {
    // These are handed to the rig as its set-up, so they belong to building the rig and come
    // before the constructor's body and the login.
    InstallMainViewManager();
    InstallCommonManager();
    FAM::Install();
  }};
  // Shared with the activities view, which fetches through it, while the demo keeps its own hold
  // to answer the fetch and count the calls.
  std::shared_ptr<testing_support::FakeHttpClient> http_ = std::make_shared<testing_support::FakeHttpClient>();
  // Handed to every step; None because no panel has been shown before the first.
  UiTag shown_ = UiTag::None;
};

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: activities_demo\n"
    "The activities screen, a claim, an exchange, the novice panel, the fund and its purchase,\n"
    "the compensation page, the award display, a pass level's claim.\n"
    "  Against the stand-in game server on loopback; prints each request as MAIN/SUB with its\n"
    "  bytes, each reply by its id and each panel as it becomes current; the same on every\n"
    "  run. Ends \"activities_demo: done\", exit 0.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  // Help is answered before the demo is built, so asking for it sets up no rig or server.
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  ActivitiesDemo demo;
  // A failed part has already been named on stderr, so only the exit code is left to give; "done"
  // is printed for a finished road alone.
  if (!demo.run()) return 1;
  std::printf("activities_demo: done\n");
  return 0;
}
