/*
 * Checks the draw panel from its price buttons to the dismissal of the cards drawn. Tests set the
 * player's currencies and the free times, choose a box and press a button, then read the request
 * that was or was not sent. Results are handed over as a blueprint list, a second signal starts
 * the reveal, and time is stepped to follow the cards. One test adds a stage, whose canExtract
 * flag blocks further draws until the result is dismissed; the last two bind template widgets to
 * check what is really visible.
 */
#include "strategy/blueprints/ExtractPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/Messenger.h"
#include "player/PlayerServices.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/support/PlayerViewStub.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/WidgetShown.h"
#include "platform/ui/binding/DataContext.h"

namespace {

using namespace testing_support;
using BlueprintList = BlueMapManager::BlueprintList;

// Box rows by position (tests/support/BlueprintTables.h): 0 the free row (sid 1);
// box b's single draw sid 2b, its ten draw sid 2b + 1 with icon "IC_box_<sid>";
// crystal price 5 × sid, coin price 10 × sid. No stage: draws are always allowed.
class DrawRig : public UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  // The screen callback is set before the rig starts. The listeners are added after the panel
  // exists and record flags in order, so a test can compare the whole sequence.
  DrawRig() {
    requests.install();
    playerScreens.popCoinBuyRes = [this](std::int32_t crystal, std::int32_t metal) { buyRes.push_back({crystal, metal}); };
    start();
    panel = &h.engine().CreateObject("ExtractBlueMap", &ui.root()).AddComponent<ExtractPanel>();
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_blueprint_CanFreeExtract,
                                             Listener<bool>(this, "free", [this](bool f) { free.push_back(f); })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_blueprint_LockView,
                                             Listener<bool>(this, "lock", [this](bool f) { locks.push_back(f); })));
  }
  // Listeners are removed before the engine stops, so the shutdown records nothing.
  ~DrawRig() {
    subs.clear();
    stop();
  }

  ExtractPanel_Model& model() { return *panel->m_model; }
  // The box state: coin box free time, crystal box free time, the red progress.
  void boxState(std::int32_t coinFree, std::int32_t crystalFree, std::int32_t redDone = 0, std::int32_t redNeed = 0) {
    // The values are read by position: the coin box's free time is first, the crystal box's sixth,
    // and the red progress takes the last two. The remaining numbers are not checked in these
    // tests.
    model().Refresh(std::vector<std::int32_t>{coinFree, 3, 5, 4, 4, crystalFree, 2, 6, redDone, redNeed});
  }
  // Gives the body of the last draw request, or an empty list when there was none, which lets the
  // tables write "nothing sent" as {}.
  std::vector<std::uint8_t> lastDraw() {
    const auto* sent = requests.last(3036, 2);
    return sent ? sent->body : std::vector<std::uint8_t>{};
  }
  // Builds a drawn blueprint from the table row of the sid. The type is set from shipType here,
  // and the blueprint is not filed with the manager.
  std::shared_ptr<Blueprint> drawn(std::int16_t sid, std::int32_t uid) {
    auto copy = blueprints.tables->blueMapsSample.getInstance(sid);
    copy->uid = uid;
    copy->type = copy->shipType;
    return copy;
  }
  // One flag per slot, true while the card still waits for its reveal.
  std::vector<bool> hidden() {
    std::vector<bool> out;
    for (const auto& slot : model().ExtractBlueprintList.items()) out.push_back(slot->IsHideProperty.get());
    return out;
  }

  blueprint_tests::BlueprintRig blueprints;
  RequestRecorder requests;
  ExtractPanel* panel = nullptr;
  std::vector<std::pair<std::int32_t, std::int32_t>> buyRes;
  std::vector<bool> free, locks;
  std::vector<Messenger::Subscription> subs;
};

TEST(BlueprintDraws, ButtonsReadTheirRowsByPosition) {
  // props is the number of box items held; coinFree and crystalFree are the seconds left until a
  // free draw, with 0 meaning it is due.
  struct Case {
    const char* what;
    std::int32_t box, props, coinFree, crystalFree;
    const char *icon, *once, *ten;
    bool canFree, showTime;
  };
  // A free draw keeps the single draw's text: here the prop box's from the first show.
  const char* kept = "[C74242]x1[-]";
  // Prices follow from the rows: crystal single 5 × 2 = 10 and ten 5 × 3 × 10 = 150, coin single
  // 10 × 6 = 60 and ten 10 × 7 × 10 = 700. The icon comes from the ten-draw row, hence box 3 shows
  // sid 7. With 5 props the single price is plain and the ten price is coloured.
  for (const Case& c : std::vector<Case>{
           {"crystal, free due", 1, 0, 50, 0, "IC_box_3", kept, "150", true, false},
           {"crystal, counting", 1, 0, 50, 40, "IC_box_3", "10", "150", false, true},
           {"props 0", 2, 0, 50, 40, "IC_box_5", "[C74242]x1[-]", "[C74242]x10[-]", false, false},
           {"props 5", 2, 5, 50, 40, "IC_box_5", "x1", "[C74242]x10[-]", false, false},
           {"props 10", 2, 10, 50, 40, "IC_box_5", "x1", "x10", false, false},
           {"coin, counting", 3, 0, 50, 40, "IC_box_7", "60", "700", false, true},
           {"coin, free due", 3, 0, 0, 40, "IC_box_7", kept, "700", true, false},
       }) {
    DrawRig rig;
    Player::player->Blueprintboxpropsnum(c.props);
    rig.model().boxInfo.seniouBoxFreeBuyTime = c.coinFree;
    rig.model().boxInfo.freeBoxTime = c.crystalFree;
    // Called last, because it builds the texts from the props and times set above.
    rig.model().ShowUI(c.box);
    EXPECT_EQ(rig.model().BtnIconProperty.get(), c.icon) << c.what;
    EXPECT_EQ(rig.model().OnceCostValueProperty.get(), c.once) << c.what;
    EXPECT_EQ(rig.model().TenceCostValueProperty.get(), c.ten) << c.what;
    EXPECT_EQ(rig.model().CanBuyFreeProperty.get(), c.canFree) << c.what;
    EXPECT_EQ(rig.model().ShowFreeTimeProperty.get(), c.showTime) << c.what;
  }
}

TEST(BlueprintDraws, TheChecksBeforeADrawAreHints) {
  // sent is the expected request body: the sid in two bytes, lowest first, then the number of
  // cards, so {3, 0, 10} is ten cards from row 3.
  struct Case {
    const char* what;
    std::int32_t box;
    bool ten;
    std::int32_t crystal, coin, props, coinFree, crystalFree;
    std::vector<std::uint8_t> sent;  // empty: nothing sent
    const char* warning;
  };
  // Each price is tried one short and exactly met: 149 and 150 crystal, 59 and 60 coin. A free
  // crystal draw uses row 1, not the box's single row 2.
  for (const Case& c : std::vector<Case>{
           {"free crystal single, no crystal", 1, false, 0, 0, 0, 50, 0, {1, 0, 1}, ""},
           {"crystal ten, short", 1, true, 149, 0, 0, 50, 0, {}, ""},
           {"crystal ten, enough", 1, true, 150, 0, 0, 50, 0, {3, 0, 10}, ""},
           {"crystal single, counting, enough", 1, false, 10, 0, 0, 50, 30, {2, 0, 1}, ""},
           {"props 5 single", 2, false, 0, 0, 5, 50, 30, {4, 0, 1}, ""},
           {"props 5 ten", 2, true, 0, 0, 5, 50, 30, {}, "not_enough_bluemap_props"},
           {"coin ten, free due, no coin", 3, true, 0, 0, 0, 0, 30, {7, 0, 10}, ""},
           {"coin single, counting, short", 3, false, 0, 59, 0, 50, 30, {}, ""},
           {"coin single, counting, enough", 3, false, 0, 60, 0, 50, 30, {6, 0, 1}, ""},
       }) {
    DrawRig rig;
    Player::player->Crystal(c.crystal);
    Player::player->Coin(c.coin);
    Player::player->Blueprintboxpropsnum(c.props);
    rig.model().boxInfo.seniouBoxFreeBuyTime = c.coinFree;
    rig.model().boxInfo.freeBoxTime = c.crystalFree;
    rig.model().curBoxIndex(c.box);
    // Set to true beforehand, so that a path that clears the flag can be told from one that leaves
    // it alone.
    rig.blueprints.manager->hasOperator = true;
    rig.model().BuyBox(c.ten);
    EXPECT_EQ(rig.lastDraw(), c.sent) << c.what;
    EXPECT_EQ(takeBannerWarning(), c.warning) << c.what;
    if (!c.sent.empty()) {
      // Exactly one notice goes out with a sent draw, true if either box has a free draw due.
      EXPECT_EQ(rig.free, (std::vector<bool>{c.coinFree < 1 || c.crystalFree < 1})) << c.what;
    }
    if (std::string(c.what) == "crystal ten, short") {
      // The shortfall is offered for purchase: 150 - 149 = 1 crystal and no metal.
      EXPECT_EQ(rig.buyRes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
    }
    if (std::string(c.what) == "coin single, counting, short") {
      Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
      // A shortage of coin opens a dialog instead of the purchase offer, with no banner warning.
      ASSERT_TRUE(dialog && dialog->model);
      EXPECT_TRUE(rig.blueprints.manager->hasOperator) << "left as it was";
    }
    if (std::string(c.what) == "props 5 ten") {
      EXPECT_FALSE(rig.blueprints.manager->hasOperator);
    }
  }
}

TEST(BlueprintDraws, BoxStateMakesTheFreeBoxCurrent) {
  DrawRig rig;
  rig.panel->ShowMySelf({});
  // Showing the panel asks for the box state once; box 2 stays current until the answer is
  // applied.
  EXPECT_EQ(rig.requests.count(3036, 1), 1u);
  EXPECT_FALSE(rig.blueprints.manager->hasOperator);
  EXPECT_EQ(rig.model().curBoxIndex(), 2);
  // The red progress is 3 of 0 here, so the percentage must come out as 0 without dividing by the
  // zero.
  rig.boxState(0, 0, 3, 0);
  EXPECT_EQ(rig.model().curBoxIndex(), 3) << "the coin box first";
  EXPECT_EQ(rig.model().RedMapCountProperty.get(), "3/0");
  EXPECT_EQ(rig.model().RedMapSchedulePercentProperty.get(), 0.0f);
  // Now only the crystal box is free, so it becomes current. The progress changes to 1 of 4 but is
  // not displayed yet.
  rig.boxState(50, 0, 1, 4);
  EXPECT_EQ(rig.model().curBoxIndex(), 1);
  EXPECT_EQ(rig.free, (std::vector<bool>{true, true}));
  EXPECT_EQ(rig.model().RedMapCountProperty.get(), "3/0") << "box 1 shows no red progress";
  rig.model().NextBox();
  rig.model().NextBox();
  rig.model().NextBox();
  EXPECT_EQ(rig.model().curBoxIndex(), 1) << "3 wraps to 1";
  rig.model().PreBox();
  EXPECT_EQ(rig.model().curBoxIndex(), 3);
  // Back on box 3 the stored progress appears: 1 / 4 = 0.25.
  EXPECT_EQ(rig.model().RedMapSchedulePercentProperty.get(), 0.25f);
  // Five values or fewer change nothing.
  rig.model().Refresh(std::vector<std::int32_t>{0, 0, 0, 0, 0});
  // Still the 4 of the last full state; the short list would otherwise have overwritten it.
  EXPECT_EQ(rig.model().boxInfo.redMapNeedSum, 4);
}

TEST(BlueprintDraws, ACountdownTicksFromItsSplitTime) {
  DrawRig rig;
  rig.model().boxInfo.freeBoxTime = 3725;
  rig.model().ShowUI(1);
  // 3725 s is 1 h, 2 min and 5 s; the first second is taken off at once, so the label starts at
  // 04.
  EXPECT_EQ(rig.model().TimeLableProperty.get(), "01:02:04Once_Buy_Free");
  rig.advance(1.05f);
  EXPECT_EQ(rig.model().TimeLableProperty.get(), "01:02:03Once_Buy_Free");
  // The full time is set again to show that a second ShowUI leaves the label at 03 and does not
  // jump back to 04.
  rig.model().boxInfo.freeBoxTime = 3725;
  rig.model().ShowUI(1);  // a running countdown is not restarted
  EXPECT_EQ(rig.model().TimeLableProperty.get(), "01:02:03Once_Buy_Free");
}

TEST(BlueprintDraws, TheCoinCountdownsEndRefreshesTheCoinBox) {
  DrawRig coin;
  // The label starts at 58 for the same reason as in the crystal countdown, so 58.5 s is enough to
  // run it out.
  coin.model().boxInfo.seniouBoxFreeBuyTime = 59;
  coin.model().ShowUI(3);
  EXPECT_EQ(coin.model().UcoinTimeLableProperty.get(), "00:00:58ExtractBlueprintTimeTip");
  EXPECT_FALSE(coin.model().CanBuyFreeProperty.get());
  coin.advance(58.5f);
  // True again once the countdown has ended, so that a new one may start.
  EXPECT_TRUE(coin.model().canStartSeniorTime);
  EXPECT_EQ(coin.model().UcoinTimeLableProperty.get(), "");
  EXPECT_TRUE(coin.model().CanBuyFreeProperty.get()) << "the end refreshed the coin box";
}

// Walks through the whole life of a ten draw: result, reveal, a first tap that shows all cards, a
// short wait, and a second tap that dismisses them. A result of three cards then runs through
// without a tap.
TEST(BlueprintDraws, TenCardsHalfASecondApartAndATapFlushesThem) {
  DrawRig rig;
  rig.panel->ShowMySelf({});
  auto ten = std::make_shared<BlueprintList>();
  // The sids run from 101 to 107 and start over at 101, while the uids run from 1 to 10 and stay
  // distinct.
  for (std::int32_t i = 0; i < 10; ++i) ten->push_back(rig.drawn(static_cast<std::int16_t>(101 + i % 7), i + 1));
  // The explicit conversion fixes the event's argument type as a pointer to a const list; the
  // vector was built through a non-const one.
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, std::shared_ptr<const BlueprintList>(ten));
  EXPECT_EQ(rig.locks, (std::vector<bool>{false}));
  EXPECT_TRUE(rig.model().CanClickProperty.get());
  // The result alone reveals nothing; this second signal starts the cards. In play the stage
  // raises it after the tap on its card.
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
  EXPECT_TRUE(rig.model().ShowExtractBlueprintsProperty.get());
  std::vector<bool> expected(10, true);
  expected[0] = false;
  EXPECT_EQ(rig.hidden(), expected);
  // Just past the half second between cards, so the second card is out and the third is not.
  rig.advance(0.55f);
  expected[1] = false;
  EXPECT_EQ(rig.hidden(), expected);
  EXPECT_EQ(rig.model().bluemapindex, 1u) << "the second card's effect is 0.3 s after it";

  rig.model().NextBlueprintClick();  // before the end: the rest at once
  EXPECT_EQ(rig.hidden(), std::vector<bool>(10, false));
  EXPECT_EQ(rig.model().bluemapindex, 10u);
  // All cards are visible, but the reveal counts as finished only after a closing wait, so a tap
  // right now is not yet a dismissal.
  EXPECT_FALSE(rig.model().playOver);
  rig.advance(0.65f);
  EXPECT_TRUE(rig.model().playOver);
  // The delay between cards is back at its normal value, so the next draw starts at the usual
  // pace.
  EXPECT_EQ(rig.panel->actdelayTime, ExtractPanel::kCardSeconds);
  rig.model().NextBlueprintClick();
  EXPECT_FALSE(rig.model().ShowExtractBMProperty.get());
  EXPECT_FALSE(rig.model().CanClickProperty.get());
  // The false came with the result and locked the view; the true comes with the dismissal and
  // frees it.
  EXPECT_EQ(rig.locks, (std::vector<bool>{false, true}));

  // Three results reveal three cards and finish.
  auto three = std::make_shared<BlueprintList>(BlueprintList{rig.drawn(101, 21), rig.drawn(102, 22), rig.drawn(103, 23)});
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, std::shared_ptr<const BlueprintList>(three));
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
  // Two steps of half a second and the closing wait fit in 2.2 s. Waiting for ten cards would take
  // longer, so the reveal ends with the list's own length.
  rig.advance(2.2f);
  EXPECT_TRUE(rig.model().playOver);
  EXPECT_EQ(rig.model().ExtractBlueprintList.at(2)->data->uid, 23);
}

TEST(BlueprintDraws, ASingleResultAndARefusal) {
  DrawRig rig;
  rig.panel->ShowMySelf({});
  int guide = 0;
  auto g = Messenger::Subscription(Messenger::AddListener(EGameEvent::E_WhenBlueMapShow, Listener<>(&rig, "guide", [&] { ++guide; })));
  auto one = rig.drawn(105, 9);
  // Key 16 goes in before 11, so finding 11 in first place below shows that the rows are sorted.
  one->property.insert_or_assign(16, 0.1f);
  one->property.insert_or_assign(11, 1.5f);
  one->weaponSid = 30031;
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, std::shared_ptr<const BlueprintList>(std::make_shared<BlueprintList>(BlueprintList{one})));
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
  EXPECT_TRUE(rig.model().ShowExtractBMProperty.get());
  EXPECT_FALSE(rig.model().ShowExtractBlueprintsProperty.get());
  EXPECT_EQ(rig.model().BGSpriteProperty.get(), "SK_scienceBG_05");
  EXPECT_EQ(rig.model().IconProperty.get(), "IC_build_1_01");
  ASSERT_EQ(rig.model().PropertyList.size(), 2u);
  EXPECT_EQ(rig.model().PropertyList.at(0)->ChooseIndex(), "11");
  EXPECT_TRUE(rig.model().ShowSkillProperty.get());
  EXPECT_EQ(rig.model().SkillIconProperty.get(), "IC_skill_901");
  // The guide event comes within 1.3 s, ahead of the end, which is reached by 1.3 + 0.4 = 1.7 s.
  rig.advance(1.3f);
  EXPECT_EQ(guide, 1);
  EXPECT_FALSE(rig.model().playOver);
  rig.advance(0.4f);
  EXPECT_TRUE(rig.model().playOver);

  // Refused: back to idle; a hide drops what was waiting.
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, std::shared_ptr<const BlueprintList>());
  // An empty pointer stands for the refusal: the card from before is taken down and the finished
  // flag cleared.
  EXPECT_FALSE(rig.model().ShowExtractBMProperty.get());
  EXPECT_FALSE(rig.model().playOver);
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
  rig.panel->HideMySelf();
  rig.advance(2.0f);
  EXPECT_FALSE(rig.model().playOver);
  // Still 1 from the first result, so neither the signal after the refusal nor the wait after the
  // hide raised it again.
  EXPECT_EQ(guide, 1);
}

}  // namespace

namespace {

TEST(BlueprintDraws, ADrawLocksTheStageUntilItsResultIsDismissed) {
  DrawRig rig;
  // A bare stage component is enough, because its instance is what the panel asks whether a draw
  // is allowed.
  auto& stage = rig.h.engine().CreateObject("blueprintStage").AddComponent<BlueprintBehaviour>();
  ASSERT_EQ(BlueprintBehaviour::Instance(), &stage);
  // Enough for the single and the ten draw, so a refusal below comes from the stage's lock and not
  // from a shortage.
  Player::player->Blueprintboxpropsnum(20);
  rig.model().curBoxIndex(2);
  rig.model().BuyOnce();
  EXPECT_EQ(rig.requests.count(3036, 2), 1u);
  EXPECT_FALSE(stage.canExtract);
  // Ignored while the first draw is under way, as is the change of box that follows.
  rig.model().BuyTence();
  rig.model().NextBox();
  EXPECT_EQ(rig.requests.count(3036, 2), 1u);
  EXPECT_EQ(rig.model().curBoxIndex(), 2) << "no turning during a draw";
  // This panel was never shown, so the result goes straight to the model instead of through the
  // broadcast.
  rig.model().ExtractSuccess(std::make_shared<const BlueprintList>(BlueprintList{rig.drawn(101, 1)}));
  rig.model().ShowExtractBlueprint();
  // A single result is finished after 1.7 s; the tap that follows then counts as the dismissal
  // that unlocks the stage.
  rig.advance(1.7f);
  rig.model().NextBlueprintClick();
  EXPECT_TRUE(stage.canExtract);
  rig.model().BuyTence();
  // Box 2's ten draw is row 2 × 2 + 1 = 5, and its being sent proves the lock is gone.
  EXPECT_EQ(rig.lastDraw(), (std::vector<std::uint8_t>{5, 0, 10}));
}

TEST(BlueprintDraws, ASecondTenDrawHidesTheOldCardsBeforeItsReveal) {
  DrawRig rig;
  plat::GameObject& result = rig.h.engine().CreateObject("Result", &rig.panel->gameObject());
  result.setLayer(8);
  // The model is attached before the template goes in beneath it, so the card widgets bind to this
  // model.
  result.AddComponent<plat::ui::DataContext>().SetContext(&rig.model());
  PackageSubTemplate("BlueMap", "Layout/ExtractBlueMap/Result/Ten")->Instantiate(rig.h.engine(), &result);
  rig.panel->ShowMySelf({});
  // Hands over ten results, starts the reveal and runs one frame, so that the bindings have
  // applied the new state before a check.
  const auto drawTen = [&rig](std::int32_t firstUid) {
    auto ten = std::make_shared<BlueprintList>();
    for (std::int32_t i = 0; i < 10; ++i) ten->push_back(rig.drawn(static_cast<std::int16_t>(101 + i % 7), firstUid + i));
    rig.model().ExtractSuccess(ten);
    rig.model().ShowExtractBlueprint();
    rig.frame();
  };
  // Asks the widgets themselves, not the slots' hide flags: a flag can already be set while its
  // widget still shows the old card.
  const auto shown = [&rig] {
    std::vector<bool> out;
    for (const auto& slot : rig.model().ExtractBlueprintList.items()) out.push_back(widgetShown(slot->itemObject.get()));
    return out;
  };
  std::vector<bool> firstOnly(10, false);
  firstOnly[0] = true;
  drawTen(1);
  EXPECT_EQ(shown(), firstOnly);
  // The first tap shows all ten cards, the wait ends the reveal and the second tap dismisses it,
  // leaving slots that were all visible before the next draw.
  rig.model().NextBlueprintClick();
  rig.advance(0.6f);
  rig.model().NextBlueprintClick();
  drawTen(11);
  EXPECT_EQ(shown(), firstOnly) << "the last draw's cards wait for their reveal";
  rig.advance(0.55f);
  EXPECT_TRUE(shown()[1]);
}

TEST(BlueprintDraws, ATenDrawHidesTheSingleCard) {
  DrawRig rig;
  plat::GameObject& layout = rig.h.engine().CreateObject("Single", &rig.panel->gameObject());
  layout.setLayer(8);
  layout.AddComponent<plat::ui::DataContext>().SetContext(&rig.model());
  PackageSubTemplate("BlueMap", "Layout/ExtractBlueMap/ExtractBlueprint (1)")->Instantiate(rig.h.engine(), &layout);
  rig.panel->ShowMySelf({});
  // Takes the number of cards, since one card and ten cards use different layouts and both are
  // needed here.
  const auto drawAndShow = [&rig](std::int32_t count, std::int32_t firstUid) {
    auto drawn = std::make_shared<BlueprintList>();
    for (std::int32_t i = 0; i < count; ++i) drawn->push_back(rig.drawn(static_cast<std::int16_t>(101 + i % 7), firstUid + i));
    rig.model().ExtractSuccess(drawn);
    rig.model().ShowExtractBlueprint();
    rig.frame();
  };
  plat::GameObject* card = layout.FindChild("ExtractBlueprint (1)/BlueMapEquipment");
  ASSERT_NE(card, nullptr);
  drawAndShow(1, 1);
  EXPECT_TRUE(widgetShown(card)) << "a single result shows its card";
  // Resets the model directly, without waiting for the single card's reveal to end and tapping it
  // away.
  rig.model().SetDefaultValue();
  drawAndShow(10, 11);
  EXPECT_FALSE(widgetShown(card)) << "a ten draw shows its list, not the last single card";
}

}  // namespace
