/*
 * Checks the pop-up that reveals gained blueprints, from its opening arguments through the timed
 * card turns to the request that a choice sends. A list of cards alone gives one page, which a tap
 * on the background closes once the run is over; adding an old blueprint gives two pages, where
 * one must be chosen and confirmed. Attribute mode uses the same pop-up to pick one attribute row.
 * The stage moves the clock by hand, the recorder keeps outgoing requests, and Ref handles tell
 * whether the pop-up still exists.
 */
#include "strategy/blueprints/POP_ExtractBlueprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/rows/Items.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/strategy/blueprints/BlueprintPanelTools.h"
#include "tests/strategy/blueprints/BlueprintStageRig.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using BlueprintList = std::vector<std::shared_ptr<Blueprint>>;
using testing_support::takeBannerWarning;

// Recording is installed in the constructor, so requests sent while a pop-up opens are caught too.
class RevealTest : public ::testing::Test {
 protected:
  RevealTest() { requests.install(); }

  // The result is wrapped in a Ref because the tests go on to ask whether the pop-up is gone; a
  // raw pointer would not turn false after the destroy.
  plat::Ref<POP_ExtractBlueprint> open(const Corvane::UI::UIArgs& args) {
    return plat::Ref<POP_ExtractBlueprint>(stage.manager->LoadOtherView<POP_ExtractBlueprint>(
        Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint), args));
  }
  // The uid tells two copies of the same sid apart, both in the pop-up and in the request bodies.
  std::shared_ptr<Blueprint> card(std::int16_t sid, std::int32_t uid) {
    auto copy = blueprints.tables->blueMapsSample.getInstance(sid);
    copy->uid = uid;
    return copy;
  }
  static void confirmDialog() { blueprint_tests::confirmDialog(); }
  std::vector<std::uint8_t> body(std::uint8_t sub) { return blueprint_tests::lastBody(requests, sub); }

  blueprint_tests::BlueprintStageRig stage;
  blueprint_tests::BlueprintRig blueprints;
  testing_support::RequestRecorder requests;
};

TEST_F(RevealTest, CardsTurnOneAndAHalfSecondsApartThenATapCloses) {
  // The grades differ on purpose: 103 plays the down effect and 106 the up effect.
  auto three = BlueprintList{card(103, 1), card(106, 2), card(201, 3)};
  // The keys go in as 16, 11, 13 and must be listed as 11, 13, 16.
  three[1]->property.insert_or_assign(16, 0.1f);
  three[1]->property.insert_or_assign(11, 1.5f);
  three[1]->property.insert_or_assign(13, 2.0f);
  auto view = open({three});
  ASSERT_TRUE(view);
  EXPECT_EQ(view->pageType, POP_ExtractBlueprint::Type_One);
  EXPECT_EQ(view->m_model->BGSpriteProperty.get(), "SK_scienceBG_03");
  // The timer service looks every 0.1 s, so each chained step may come up to 0.1 s late.
  stage.advance(0.7f);  // the first card turned: grade 3 plays the short effect
  EXPECT_EQ(stage.shown(), (std::vector<std::string>{"UI_Eff_once_bluemap_down"}));
  // This is 0.2 s past the second card's nominal start at 1.5 s, which leaves room for late timer
  // ticks.
  stage.advance(1.0f);  // 1.7 s: the second card shows, every attribute in key order
  EXPECT_EQ(view->m_model->BGSpriteProperty.get(), "SK_scienceBG_06");
  std::vector<std::string> keys;
  for (const auto& row : view->m_model->PropertyList.items()) keys.push_back(row->ChooseIndex());
  EXPECT_EQ(keys, (std::vector<std::string>{"11", "13", "16"}));
  EXPECT_FALSE(view->m_model->ShowSkillProperty.get());
  stage.advance(0.7f);
  EXPECT_EQ(stage.shown(true), (std::vector<std::string>{"UI_Eff_once_bluemap_up"}));
  stage.advance(1.4f);  // 3.8 s: the third card has turned, the last 0.5 s not yet run
  // This tap comes too early and must be ignored. The one at 4.8 s closes the pop-up, and a frame
  // has to pass before the Ref is tested.
  view->m_model->CloseBlackBG();
  ASSERT_TRUE(view);
  stage.advance(1.0f);
  view->m_model->CloseBlackBG();
  stage.frame();
  EXPECT_FALSE(view);
}

TEST_F(RevealTest, TwoPagesKeepOneOfThemAndIgnoreTheBackground) {
  // Both cards share sid 107 and differ in uid, so the last byte of the request, 10 or 20, shows
  // which one was kept.
  auto fresh = card(107, 20);
  auto old = card(107, 10);
  for (bool keepOld : {true, false}) {
    // The second argument is what selects Type_Two; the list alone gives Type_One, as in the test
    // before.
    auto view = open({BlueprintList{fresh}, old});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->pageType, POP_ExtractBlueprint::Type_Two);
    EXPECT_TRUE(view->twoPage->activeSelf());
    EXPECT_FALSE(view->onePage->activeSelf());
    EXPECT_EQ(view->m_model->OldBGSpriteProperty.get(), "SK_scienceBG_07");
    stage.advance(1.0f);
    view->m_model->CloseBlackBG();
    ASSERT_TRUE(view) << "the background never closes two pages";
    if (keepOld) {
      view->m_model->ChooseOld();
    } else {
      view->m_model->ChooseNew();
    }
    // The choice raises a dialog, which is confirmed before the request is looked up.
    confirmDialog();
    stage.frame();
    EXPECT_FALSE(view);
    EXPECT_EQ(body(11), (std::vector<std::uint8_t>{2, 0, 0, 0, 8, static_cast<std::uint8_t>(keepOld ? 10 : 20)}));
  }
}

TEST_F(RevealTest, AResetReplyOpensTwoPagesWithTheReplacedBlueprint) {
  // The reveal hook opens the pop-up as the game wires it.
  testing_support::PlayerViewStub playerScreens;
  plat::Ref<POP_ExtractBlueprint> view;
  playerScreens.currentPanel = [] { return Corvane::UI::UiTag::BlueMap; };
  // The handle is captured by reference, so it is filled while deliverReply runs. A failed
  // dynamic_cast gives null, so the assertion on `view` catches a pop-up of another type as well
  // as a hook that never ran.
  playerScreens.playBlueprintReveal = [&view](const BlueprintList& gained, const std::shared_ptr<Blueprint>& old) {
    auto* opened = PopupOpeners::OpenUnderPanels(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint),
                                                 blueprintRevealArgs(gained, old));
    view = plat::Ref<POP_ExtractBlueprint>(dynamic_cast<POP_ExtractBlueprint*>(opened));
  };
  // The player holds 107 with uid 1 and the reply brings 107 with uid 2, so uid 1 must end up as
  // the old blueprint and uid 2 as the new card.
  blueprint_tests::own(blueprints, 107, 1);
  testing_support::Bytes reset;
  reset.b(true).i16(1).i32(1);
  testing_support::blueprintRecord(reset, {.sid = 107, .uid = 2});
  testing_support::deliverReply(1350, reset);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->pageType, POP_ExtractBlueprint::Type_Two);
  ASSERT_EQ(view->blueprints.size(), 1u);
  EXPECT_EQ(view->blueprints[0]->uid, 2);
  ASSERT_TRUE(view->oldBlueprint);
  EXPECT_EQ(view->oldBlueprint->uid, 1);
  view->m_model->ChooseOld();
  confirmDialog();
  EXPECT_EQ(body(11), (std::vector<std::uint8_t>{2, 0, 0, 0, 8, 1}));
}

TEST_F(RevealTest, AttributeModePicksOneRowAndChecksTheCards) {
  auto chosen = card(105, 12);
  chosen->property.insert_or_assign(11, 1.5f);
  chosen->property.insert_or_assign(13, 2.0f);
  // Opened with empty arguments, switched to attribute mode, then filled: attrReset is set first
  // so that show() already sees it.
  auto view = open({});
  ASSERT_TRUE(view);
  view->attrReset = true;
  view->show({BlueprintList{chosen}});
  ASSERT_EQ(view->m_model->PropertyList.size(), 2u);
  EXPECT_TRUE(view->m_model->AttrResetProperty.get());
  auto first = view->m_model->PropertyList.at(0);
  auto second = view->m_model->PropertyList.at(1);
  EXPECT_TRUE(first->AttrResetProperty.get());
  // Choosing is exclusive, so the second choice clears the first. attrIndex holds the attribute
  // key, 13, not the row's position, 1, and -1 means that no row is chosen.
  first->ChooseAttr();
  second->ChooseAttr();
  EXPECT_FALSE(first->IsChoosedProperty.get());
  EXPECT_TRUE(second->IsChoosedProperty.get());
  EXPECT_EQ(view->attrIndex, 13);
  second->ChooseAttr();  // the same row again: nothing chosen
  EXPECT_FALSE(second->IsChoosedProperty.get());
  EXPECT_EQ(view->attrIndex, -1);
  // With attrIndex at -1, confirming warns and leaves the pop-up open, so a row can still be
  // chosen.
  view->m_model->AttrResetSure();
  EXPECT_EQ(takeBannerWarning(), "Reset_Attr_Tip4");
  ASSERT_TRUE(view);
  stage.advance(2.0f);
  view->m_model->CloseBlackBG();
  ASSERT_TRUE(view) << "attribute mode ignores the background";

  second->ChooseAttr();
  view->m_model->AttrResetSure();  // no re-roll cards: closed, then warned
  stage.frame();
  EXPECT_FALSE(view);
  EXPECT_EQ(takeBannerWarning(), "BlueprintAttrDisplaceCard_Not_Enough");
  EXPECT_EQ(requests.count(3036, 17), 0u);

  // With the count set to 1 the same steps reach the request, whose body carries uid 12 and
  // attribute key 13.
  Player::player->BlueprintAttrDisplaceCoin(1);
  view = open({});
  view->attrReset = true;
  view->show({BlueprintList{chosen}});
  view->m_model->PropertyList.at(1)->ChooseAttr();
  view->m_model->AttrResetSure();
  EXPECT_EQ(body(17), (std::vector<std::uint8_t>{6, 0, 0, 0, 8, 12, 16, 5, 24, 13}));
}

TEST_F(RevealTest, NothingRunsAfterTheDestroy) {
  auto view = open({BlueprintList{card(106, 1), card(106, 2)}});
  ASSERT_TRUE(view);
  // This row is built outside the pop-up's own list, so it outlives the pop-up and can still be
  // clicked at the end.
  auto row = BlueMapProperty(11, 1.0f, nullptr, 1, *card(101, 3));
  row.popBlueprint = view;
  // The pop-up goes while its timed steps are still pending. The 3.0 s that follow would be long
  // enough for both cards to turn and show their effects.
  stage.h.engine().DestroyImmediate(view->gameObject());
  stage.advance(3.0f);
  EXPECT_TRUE(stage.shown().empty());
  EXPECT_TRUE(stage.shown(true).empty());
  row.ChooseAttr();  // its pop-up is gone: nothing happens
}

}  // namespace
