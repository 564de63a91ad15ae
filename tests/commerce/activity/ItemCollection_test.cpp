// The item collection page (the package's template) on the chest stage (chest
// templates written here, no art): the three page types' titles and cells, when the cells come, the
// compensation claim with its caps (crystal first) and its answer, what a
// close broadcasts, the page destroyed a second later, and a chest that never
// lands.
#include "commerce/activity/ItemCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/ColonialOutPut.h"
#include "strategy/campaign/StarMapManager.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/HeardEvents.h"
#include "ui/popups/PopupOpeners.h"

namespace {

// Records the hide broadcast as "hide(true)" or "hide(false)", the flag telling whether the
// compensation was received. Tests create it just before the step they check, so that nothing
// broadcast earlier gets into the list.
class CollectionHeard : public testing_support::HeardEvents {
 public:
  CollectionHeard() {
    on<bool>(EGameEvent::E_Compensation_Hide, "hide", [](const bool& received) { return std::string(received ? "true" : "false"); });
  }
};

// Runs the page with a counter in place of the real compensation request. A test opens a page by
// its arguments, whose first value is the page type, then moves the chest and the clock along and
// reads the model's cells.
class CollectionRig : public activity_tests::ActivityRig {
 public:
  CollectionRig() {
    localized({{"FederalAid", "Federal aid"},
               {"MainScreen_get", "Get"},
               {"Login_submit", "OK"},
               {"Customs_Output_Prompt", "Output of {0} h"}});
    // The hook captures this rig, so the destructor has to clear it before the rig is gone.
    ItemCollection_Model::hooks.sendReceiveCompensation = [this] { ++claims; };
    startManager();
  }
  ~CollectionRig() {
    ItemCollection_Model::hooks = {};
    // The colony test puts its output on the star map manager, which outlasts the page; it is
    // dropped here so that no later test finds it.
    if (StarMapManager* starMap = StarMapManager::Find()) starMap->colonialOutPut.reset();
  }
  static void localized(plat::ui::Localization::Table table) { plat::ui::Localization::SetTable("EN", std::move(table)); }

  // Throws because gtest's ASSERT macros cannot be used in a function that returns a value. The
  // returned model belongs to the page, so the reference is good only until the page is destroyed,
  // about a second after it closes.
  ItemCollection_Model& open(const Corvane::UI::UIArgs& args) {
    auto* view = dynamic_cast<ItemCollection_View*>(PopupOpeners::ItemCollection_Page(args));
    if (!view) throw std::runtime_error("no item collection page");
    page = plat::Ref<ItemCollection_View>(*view);
    return *view->m_model;
  }

  int claims = 0;
  plat::Ref<ItemCollection_View> page;
};

// Whether the page's main button takes taps.
bool receiveTakesTaps(const ItemCollection_View& page) {
  // A missing button or collider counts as not tappable. The check for true before the close
  // therefore also proves the path right, and the later false means something.
  const plat::GameObject* receive = page.gameObject().FindChild("Layout/IsDroping/Receive");
  const auto* collider = receive ? receive->GetComponent<plat::ui::Collider>() : nullptr;
  return collider && collider->isActiveAndEnabled();
}

// Writes each cell as "type:count". A compensation's second argument shows up as type 3 and its
// third as type 2, so the arguments 0 and "500" read "3:0" and "2:500".
std::vector<std::string> cells(const ItemCollection_Model& model) {
  std::vector<std::string> out;
  for (const auto& cell : model.ArcitleList.items()) {
    out.push_back(std::to_string(cell->ArcitleTypeProperty.get()) + ":" + cell->CountProperty.get());
  }
  return out;
}

TEST(ItemCollection_Model, ACompensationListsBothAmountsOnLandingAndOpensOnlyOnASuccessfulClaim) {
  CollectionRig rig;
  rig.addChestStage({"Box_5"});
  // One amount is a number and the other a text, and the page takes both. The 0 still gets a cell
  // here, unlike zero coins on the sharing page.
  ItemCollection_Model& model = rig.open({std::int32_t{1}, std::int32_t{0}, std::string("500")});
  EXPECT_EQ(model.TitleProperty.get(), "Federal aid");
  EXPECT_EQ(model.BtnLableProperty.get(), "Get");
  EXPECT_TRUE(model.IsShowExitProperty.get());
  EXPECT_TRUE(cells(model).empty()) << "nothing before the chest lands";
  rig.land();
  rig.advance(0.8f);
  EXPECT_EQ(cells(model), (std::vector<std::string>{"3:0", "2:500"}));
  rig.frame();
  for (const auto& cell : model.ArcitleList.items()) EXPECT_NE(cell->effectTrans.get(), nullptr) << "each cell knows where it flies from";
  ChestBehavior* chest = rig.stage->curModel.get();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->State(), ChestBehavior::STATE_NORMAL) << "closed until the claim succeeds";

  model.Receive();
  model.Receive();
  EXPECT_EQ(rig.claims, 1) << "a second tap waits for the answer";
  // A failed answer leaves the chest closed and ends the wait for an answer, so the next tap sends
  // a second claim.
  Messenger::Broadcast(EGameEvent::E_ResourceCompensation_RSP, false);
  EXPECT_FALSE(model.ReceivedProperty.get());
  EXPECT_EQ(chest->State(), ChestBehavior::STATE_NORMAL);
  model.Receive();
  EXPECT_EQ(rig.claims, 2) << "claimable again after a failure";
  Messenger::Broadcast(EGameEvent::E_ResourceCompensation_RSP, true);
  EXPECT_TRUE(model.ReceivedProperty.get());
  EXPECT_EQ(chest->State(), ChestBehavior::STATE_OPEN);

  CollectionHeard heard;
  // Held as a reference that turns null on destruction, since the object is looked at again after
  // the page should have gone.
  const plat::Ref<plat::GameObject> object(rig.page->gameObject());
  EXPECT_TRUE(receiveTakesTaps(*rig.page));
  model.ExitPage();
  EXPECT_EQ(heard.heard, (std::vector<std::string>{"hide(true)"}));
  // An answer that arrives after the close, while the page object still exists.
  Messenger::Broadcast(EGameEvent::E_ResourceCompensation_RSP, false);
  // 0.5 s and then 0.6 s more fall on either side of the one second that a closed page stays.
  rig.advance(0.5f);
  ASSERT_NE(object.get(), nullptr) << "the page stays a second";
  EXPECT_FALSE(receiveTakesTaps(*rig.page)) << "hidden, and its buttons dead, until it goes";
  rig.advance(0.6f);
  EXPECT_EQ(object.get(), nullptr);
}

// Either store at its cap refuses the claim. With both full at 500 and 1000 the banner names
// crystal, which shows the order of the checks.
TEST(ItemCollection_Model, TheClaimIsRefusedAtEitherCapCrystalFirst) {
  struct Case {
    std::int32_t crystal, metal;
    const char* warning;
  };
  // The store rig's caps: metal 1000, crystal 500.
  for (const Case& c : {Case{500, 10, "CrystalFull"}, Case{500, 1000, "CrystalFull"}, Case{10, 1000, "MetalFull"},
                        Case{499, 999, ""}}) {
    SCOPED_TRACE(std::string("crystal ") + std::to_string(c.crystal) + ", metal " + std::to_string(c.metal));
    // A new rig for each case starts the claim count at 0 again.
    CollectionRig rig;
    Player::player->Crystal(c.crystal);
    Player::player->Metal(c.metal);
    // The amounts of 5 play no part in the check: 499 crystal plus 5 would pass the cap of 500,
    // yet the claim goes out. Only what the player already holds is compared.
    ItemCollection_Model& model = rig.open({std::int32_t{1}, std::int32_t{5}, std::int32_t{5}});
    // No chest stage was set up and nothing has landed, so the claim does not depend on the chest.
    model.Receive();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    EXPECT_EQ(rig.claims, *c.warning ? 0 : 1);
    // The flag is set only when a claim is sent, so a refused tap does not block the next one.
    EXPECT_EQ(model.isClisk, !*c.warning);
  }
}

TEST(ItemCollection_Model, TheColonyOutputIsListedOnceTheChestHasOpened) {
  CollectionRig rig;
  rig.addChestStage({"Box_5"});
  auto prop = [](std::int16_t sid, std::int32_t count) {
    auto row = std::make_shared<Props>();
    row->sid = sid;
    row->name = "prop_" + std::to_string(sid);
    row->number(count);
    return row;
  };
  StarMapManager* starMap = StarMapManager::Find();
  ASSERT_NE(starMap, nullptr);
  // The hours are whole and rounded down: 43200 / 3600 is 12, and 7199 / 3600 is just under 2 and
  // shows 1.
  for (const auto& [seconds, title] : {std::pair{43200, "Output of 12 h"}, std::pair{7199, "Output of 1 h"}}) {
    starMap->colonialOutPut = ColonialOutPut::InitColonizlOutPut(300, 0, {prop(1, 4), prop(2, 7)}, seconds);
    ItemCollection_Model& model = rig.open({std::int32_t{2}});
    EXPECT_EQ(model.TitleProperty.get(), title);
    EXPECT_FALSE(model.IsShowExitProperty.get());
    rig.land();
    // The same wait after landing that fills a compensation page leaves this one empty; its cells
    // come with the end of the opening.
    rig.advance(0.8f);
    EXPECT_TRUE(cells(model).empty()) << "listed only once open";
    rig.endOpening();
    // The 300 becomes a type 2 cell, the 0 beside it gets none, and the props follow as type 1 in
    // the order given.
    EXPECT_EQ(cells(model), (std::vector<std::string>{"2:300", "1:4", "1:7"}));
    CollectionHeard heard;
    model.Receive();
    // Received at once, with no request to wait for, as the claim count of 0 confirms.
    EXPECT_TRUE(model.ReceivedProperty.get());
    EXPECT_TRUE(heard.heard.empty()) << "only the compensation page tells the main screen";
    EXPECT_EQ(rig.claims, 0);
    // Waits out the closed page's last second before the next pass opens another.
    rig.advance(1.1f);
  }
}

TEST(ItemCollection_Model, TheSharingPageShowsItsTitleAndCoinsAboveZero) {
  CollectionRig rig;
  rig.addChestStage({"Box_5"});
  // Zero coins list nothing, while 25 give one cell of type 4.
  for (const auto& [coins, listed] : {std::pair{0, std::vector<std::string>{}}, std::pair{25, std::vector<std::string>{"4:25"}}}) {
    ItemCollection_Model& model = rig.open({std::int32_t{3}, std::string("Shared!"), coins});
    EXPECT_EQ(model.TitleProperty.get(), "Shared!");
    EXPECT_EQ(model.BtnLableProperty.get(), "OK");
    rig.landAndOpen();
    EXPECT_EQ(cells(model), listed);
    CollectionHeard heard;
    model.ExitPage();
    EXPECT_TRUE(heard.heard.empty());
    rig.advance(1.1f);
  }

  // The sharing title comes from outside: shown as it is, its markup not read.
  rig.open({std::int32_t{3}, std::string("[FF0000]Shared[-]"), std::int32_t{1}});
  rig.frame();
  plat::GameObject* title = rig.page->gameObject().FindChild("Title");
  ASSERT_NE(title, nullptr);
  // The processed text equals the raw title, so the colour tags were shown as plain characters.
  EXPECT_EQ(title->GetComponent<plat::ui::Label>()->processedText(), "[FF0000]Shared[-]");
  rig.page->hide();

  // A page of no known type claims nothing.
  ItemCollection_Model& unknown = rig.open({std::string("9"), std::int32_t{1}, std::int32_t{2}});
  rig.landAndOpen();
  unknown.Receive();
  EXPECT_TRUE(cells(unknown).empty());
  EXPECT_EQ(rig.claims, 0);
}

TEST(ItemCollection_Model, AChestThatNeverLandsCountsAsLandedAfterThreeSeconds) {
  CollectionRig rig;
  rig.addChestStage({"Box_5"});
  // The package's chest without its body: it hangs where it was dropped until the
  // stage's own 5 s limit.
  rig.addPackageVariant("Box_5", [](nlohmann::json& tree) {
    // Copies all components but the Rigidbody. Without a body the chest cannot fall, so no landing
    // is reported. The default "" lets a component without a type pass through instead of
    // throwing.
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& component : tree["components"]) {
      if (component.value("type", "") != "Rigidbody") kept.push_back(component);
    }
    tree["components"] = std::move(kept);
  });
  ItemCollection_Model& model = rig.open({std::int32_t{1}, std::int32_t{7}, std::int32_t{8}});
  // 2.8 s and then 3.1 s in total lie on either side of the page's own three-second limit.
  rig.advance(2.8f);
  EXPECT_TRUE(cells(model).empty());
  rig.advance(0.3f);
  EXPECT_EQ(cells(model), (std::vector<std::string>{"3:7", "2:8"}));
  // Brings the total to 6.6 s, past the stage's 5 s limit, so its late landing reaches a page that
  // has already listed its cells.
  rig.advance(3.5f);
  EXPECT_EQ(cells(model), (std::vector<std::string>{"3:7", "2:8"})) << "the stage's late landing lists nothing twice";

  // A page closed before its chest landed lists nothing later.
  CollectionHeard heard;
  ItemCollection_Model& early = rig.open({std::int32_t{1}, std::int32_t{1}, std::int32_t{2}});
  early.ExitPage();
  // False because nothing was claimed before the close.
  EXPECT_EQ(heard.heard, (std::vector<std::string>{"hide(false)"}));
  // Half a second keeps within the time a closed page still exists, so the model can be read.
  rig.advance(0.5f);
  EXPECT_TRUE(cells(early).empty());
}

}  // namespace
