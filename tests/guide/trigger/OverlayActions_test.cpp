// The guide actions that wait through the overlay: where each puts its chain, what the
// overlay shows, the slot rule (a deferred action chained to one of the same slot loses
// its own chain), their text forms, clones and kind table rows.
#include "guide/trigger/OverlayActions.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/UiCamera.h"
#include "strategy/map/SlgGrid.h"
#include "tests/guide/overlay/OverlayRig.h"
#include "tests/guide/trigger/TriggerRig.h"
#include "ui/shell/UIManager.h"

namespace {

using overlay_tests::OverlayRig;
using trigger_tests::journal;
using trigger_tests::note;
using Types = ShowGesture::GestureTypes;

// The gesture is only built here; the caller runs it with action(). A null `chained` leaves
// callBackAction empty, so a test can put the hand up with nothing to follow it.
std::shared_ptr<ShowGesture> gesture(std::string anchor, std::shared_ptr<Corvane::Trigger::Action> chained = nullptr) {
  auto g = std::make_shared<ShowGesture>();
  g->anchorHierarchy = std::move(anchor);
  g->gesture = Types::tap;
  g->callBackAction = std::move(chained);
  return g;
}

std::shared_ptr<ShowNpcTalk> talk(std::string keys, std::shared_ptr<Corvane::Trigger::Action> chained = nullptr) {
  auto t = std::make_shared<ShowNpcTalk>();
  t->talkContentKey = std::move(keys);
  t->callBackAction = std::move(chained);
  return t;
}

class OverlayActionsTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so the fixture empties it on both sides of each one. A
  // note left over from an earlier test would break the comparisons with exact lists below.
  OverlayActionsTest() {
    journal().clear();
    trigger_tests::registerTestKinds();
  }
  ~OverlayActionsTest() override { journal().clear(); }
};

// The order of the gestures matters: one with a real anchor puts the hand up so that the
// empty-anchor gesture has something to remove, and a last one shows the other value of the mask
// flag.
TEST_F(OverlayActionsTest, AGestureArmsTheTapSlotEvenWithAnEmptyAnchorOrNoOverlay) {
  {
    // This rig never makes an overlay, and its own block ends its life before the second rig is
    // built.
    OverlayRig rig;
    gesture("", note("tapped"))->action();
    ASSERT_TRUE(Help_Model::m_OnClickCallback) << "no overlay: still armed";
    // With no view to receive a tap, the handler in the static slot is called directly to show
    // that it leads to the chained note.
    Help_Model::OnClickTarget();
    EXPECT_EQ(journal(), (std::vector<std::string>{"ran tapped"}));
  }
  journal().clear();
  OverlayRig rig;
  rig.makeManager().currentTag = Corvane::UI::UiTag::Building;
  Help_View& view = rig.makeOverlay();
  rig.target("Building");
  gesture("UIRoot/Building")->action();
  ASSERT_TRUE(rig.model().ShowGestureProperty.get());
  auto empty = gesture("", note("after empty"));
  empty->IsMask = true;
  empty->action();
  EXPECT_FALSE(rig.model().ShowGestureProperty.get()) << "the hand removed";
  EXPECT_FALSE(view.m_tapClickTarget);
  EXPECT_FALSE(rig.model().IsMaskProperty.get()) << "IsMask true gives the mask flag false";
  // The tap has no target object at this point, yet it still runs the chain and is still counted
  // as one finger click.
  rig.model().TapClick();
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran after empty"}));
  EXPECT_EQ(rig.fingerClicks, 1);

  auto unmasked = gesture("UIRoot/Building");
  unmasked->IsMask = false;
  // The model holds the opposite of the field: IsMask true gave false above, and IsMask false
  // gives true here.
  unmasked->action();
  EXPECT_TRUE(rig.model().IsMaskProperty.get());
}

TEST_F(OverlayActionsTest, CaptionsRunTheirDelaysThenTheChain) {
  OverlayRig rig;
  rig.makeOverlay();
  auto caption = std::make_shared<ShowCaption>();
  caption->captionKeys = "cap10,cap4";
  caption->delyTime = "3,4";
  caption->callBackAction = note("after captions");
  caption->action();
  // The steps fall just before and just after each deadline. 2.9 s is short of the first caption's
  // 3 s and 3.1 s is past it; 6.9 s is short of 3 + 4 = 7 s and 7.1 s is past it, when the chain
  // runs.
  rig.advance(2.9f);
  EXPECT_EQ(rig.model().CaptionProperty.get(), "0123456789");
  rig.advance(0.2f);
  EXPECT_EQ(rig.model().CaptionProperty.get(), "abcd");
  EXPECT_FALSE(rig.model().ShowSkipProperty.get()) << "no skip button for a guide caption";
  rig.advance(3.8f);
  EXPECT_TRUE(journal().empty());
  rig.advance(0.2f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran after captions"}));
}

TEST_F(OverlayActionsTest, BadDelayListsFallBackToHalfASecondPerCharacterWithAWarning) {
  struct Case {
    const char* delays;
    std::size_t captions;
    std::vector<std::int32_t> parsed;
    bool warned;
  };
  // No list at all is accepted silently. A list of the wrong length warns but keeps what was read:
  // "3" for two captions still gives {3}. One unreadable, fractional, negative, empty or space-led
  // entry discards the whole list, so "3,x" gives {} and not {3}.
  const Case cases[] = {{"", 2, {}, false},     {"3,4", 2, {3, 4}, false}, {"3", 2, {3}, true},
                        {"3,x", 2, {}, true},   {"3,4.5", 2, {}, true},    {"3,-1", 2, {}, true},
                        {"3,,4", 3, {}, true},  {" 3", 1, {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delays);
    // A new capture for each case keeps a warning from one row from being counted in the next.
    testing_support::LogCapture log;
    EXPECT_EQ(guide_overlay::ParseDelays(c.delays, c.captions), c.parsed);
    EXPECT_EQ(log.count(plat::LogLevel::Warning) > 0, c.warned);
  }
  // An empty piece is kept as a key of its own. "3,,4" is therefore paired with three captions
  // above, so that its warning comes from the empty entry and not from a wrong count.
  EXPECT_EQ(guide_overlay::SplitKeys("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(OverlayActionsTest, ATalkThenAGestureThenTheStepAfterItRunOnlyAfterTheTap) {
  OverlayRig rig;
  rig.makeManager().currentTag = Corvane::UI::UiTag::Building;
  rig.makeOverlay();
  rig.target("Building");
  // The talk waits in m_onFinishCallBack and the gesture in m_OnClickCallback. As the slots
  // differ, the note the gesture stores while the talk is finishing survives until the tap.
  talk("talk1,talk2", gesture("UIRoot/Building", note("panel switch")))->action();
  EXPECT_EQ(rig.model().SubtitleProperty.get(), "first line");
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  // Two keys need two taps: the first moves on to the second line, the second ends the talk and
  // runs its chain, which puts up the hand.
  rig.model().TapToContinue();
  EXPECT_FALSE(rig.model().ShowGestureProperty.get());
  rig.model().TapToContinue();
  EXPECT_TRUE(rig.model().ShowGestureProperty.get()) << "the hand after the last line";
  EXPECT_TRUE(journal().empty());
  rig.model().TapClick();
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran panel switch"}));
}

TEST_F(OverlayActionsTest, ATalkChainedToATalkShowsTheSecondAndLosesItsChain) {
  OverlayRig rig;
  rig.makeOverlay();
  // Finishing the first talk runs the second one's action(), which stores the note in
  // m_onFinishCallBack while the first talk is still finishing. The slot is emptied after that, so
  // the note is gone before the second line is tapped away.
  talk("talk1", talk("talk2", note("panel switch")))->action();
  rig.model().TapToContinue();
  EXPECT_EQ(rig.model().SubtitleProperty.get(), "second line") << "the second talk is shown";
  EXPECT_FALSE(Help_Model::m_onFinishCallBack) << "its chain was put in the slot being emptied";
  rig.model().TapToContinue();
  EXPECT_TRUE(journal().empty()) << "the panel switch never happens";
  // Both taps are counted, although the second finds no chain to run.
  EXPECT_EQ(rig.continues, 2);
}

TEST_F(OverlayActionsTest, WithoutAnOverlayOrKeysTalksAndCaptionsDoNothing) {
  // Unlike a gesture, which arms its slot even without an overlay, a talk or caption leaves
  // m_onFinishCallBack empty, so its chain is dropped and not postponed.
  OverlayRig rig;
  talk("talk1", note("x"))->action();
  auto caption = std::make_shared<ShowCaption>();
  caption->captionKeys = "cap4";
  caption->callBackAction = note("y");
  caption->action();
  EXPECT_FALSE(Help_Model::m_onFinishCallBack);
  rig.makeOverlay();
  talk("", note("x"))->action();
  // The same caption, still carrying its chain, is run again with an overlay present, so the empty
  // keys are now the only reason for it to do nothing.
  caption->captionKeys.clear();
  caption->action();
  EXPECT_FALSE(Help_Model::m_onFinishCallBack);
  EXPECT_FALSE(rig.model().ShowSubtitleProperty.get());
  EXPECT_TRUE(journal().empty());
}

TEST_F(OverlayActionsTest, AGestureAtAnObjectPointsTheHandThereWithTheObjectAsTarget) {
  OverlayRig rig;
  Help_View& view = rig.makeOverlay();
  overlay_tests::TapTarget& ship = rig.target("Ship");
  auto at = std::make_shared<ShowGestureAtPos>();
  at->name = "Ship";
  at->gesture = Types::tap;
  at->callBackAction = note("tapped ship");
  plat::GameObject& cameraObject = rig.h.engine().CreateObject("Main Camera");
  // The hand's place is worked out through the main camera, so the tagged camera object has to
  // exist before action() runs.
  cameraObject.setTag("MainCamera");
  cameraObject.AddComponent<plat::Camera>();
  at->action();
  EXPECT_TRUE(rig.model().ShowGestureProperty.get());
  EXPECT_EQ(view.m_tapClickTarget.get(), &ship.gameObject());
  rig.model().TapClick();
  EXPECT_EQ(ship.clicks, 1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran tapped ship"}));

  at->name = "Nothing";
  at->action();
  EXPECT_TRUE(Help_Model::m_OnClickCallback) << "armed whatever was found";
}

// The hand's point: the named object's position, or with findByName off the centre of a
// map cell when the map's board exists; taken through the main camera's viewport to the
// UI camera at depth 0. The found object is the tap target either way.
TEST_F(OverlayActionsTest, AGestureAtPosPointsAtTheObjectOrAtAMapCellsCentre) {
  struct Case {
    const char* what;
    bool findByName;
    bool board;
    // The world point the hand should stand for, before it is carried over to the UI camera.
    plat::Vector3 point;
  };
  const Case cases[] = {
      {"by name, a board present", true, true, {10.0f, 5.0f, 30.0f}},
      {"by cell (3, 4): 3 * 20 - 100 + 10, 4 * 20 - 100 + 10", false, true, {-30.0f, 0.0f, -10.0f}},
      {"by cell without a board: the object", false, false, {10.0f, 5.0f, 30.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own rig, so the board of one case is not there for the case that needs
    // none.
    OverlayRig rig;
    Help_View& view = rig.makeOverlay();
    overlay_tests::TapTarget& ship = rig.target("Ship");
    ship.gameObject().transform().setPosition({10.0f, 5.0f, 30.0f});
    plat::GameObject& cameraObject = rig.h.engine().CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    // Both expected points, at z 30 and z -10, lie farther along z than the camera at -200.
    cameraObject.transform().setPosition({0.0f, 0.0f, -200.0f});
    plat::Camera& main = cameraObject.AddComponent<plat::Camera>();
    if (c.board) {
      plat::GameObject& map = rig.h.engine().CreateObject("SlgMap");
      SlgGrid& grid = rig.h.engine().CreateObject("map_grid", &map).AddComponent<SlgGrid>();
      // The origin is subtracted from the cell's corner and half a cell of 20 is added: x is 3 *
      // 20 - 100 + 10 = -30, z is 4 * 20 - 100 + 10 = -10.
      grid.slgOrigin = {100.0f, 0.0f, 100.0f};
      // The cell case depends on this shared instance, so the test stops here if it is not the
      // grid just made.
      ASSERT_EQ(SlgGrid::instance(), &grid);
    }
    auto at = std::make_shared<ShowGestureAtPos>();
    // The name is set in every case, because the ship is expected as the tap target even when the
    // hand points at a cell.
    at->name = "Ship";
    at->findByName = c.findByName;
    at->m_x = 3;
    at->m_y = 4;
    at->gesture = Types::tap;
    at->callBackAction = note("tapped");
    at->action();

    plat::ui::UiCamera* ui = Help_View::EventCamera();
    ASSERT_NE(ui, nullptr);
    plat::Vector3 viewport = main.WorldToViewportPoint(c.point);
    // Dropping the depth puts the expected point on the plane where the UI camera places the hand;
    // the main camera's distance must not carry over.
    viewport.z = 0.0f;
    const plat::Vector3 expected = ui->ViewportToWorldPoint(viewport);
    const plat::Vector3 hand = view.m_GestureAnchor->transform().position();
    EXPECT_NEAR(hand.x, expected.x, 1e-4f);
    EXPECT_NEAR(hand.y, expected.y, 1e-4f);
    EXPECT_NEAR(hand.z, expected.z, 1e-4f);
    EXPECT_TRUE(rig.model().ShowGestureProperty.get());
    EXPECT_EQ(rig.model().ShowGestureTypeProperty.get(), static_cast<std::int32_t>(Types::tap));
    EXPECT_EQ(view.m_tapClickTarget.get(), &ship.gameObject());
    rig.model().TapClick();
    EXPECT_EQ(ship.clicks, 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"ran tapped"}));
    // Without this the next case would find two entries and fail its comparison with a single one.
    journal().clear();
  }
}

TEST_F(OverlayActionsTest, TextFormsClonesAndKindRows) {
  // The kinds are registered before the factory is asked for them by number further down.
  RegisterOverlayActions();
  auto g = gesture("", note("deep"));
  g->gesture = Types::drag;
  EXPECT_EQ(g->ToString(), "show Gesture[drag]   Not init Anchor!");
  // Only the anchor changes between the two texts: the notice about it goes away, while the spaces
  // before it stay.
  g->anchorHierarchy = "a/b";
  EXPECT_EQ(g->ToString(), "show Gesture[drag]   ");
  EXPECT_EQ(ShowGestureAtPos().ToString(), "[ShowGestureAtPos]");
  EXPECT_EQ(talk("k1,k2")->ToString(), "ShowNpcTalk[k1,k2]");
  ShowCaption caption;
  caption.captionKeys = "c1";
  EXPECT_EQ(caption.ToString(), "ShowCaption[c1]");

  auto copy = std::dynamic_pointer_cast<ShowGesture>(g->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->anchorHierarchy, "a/b");
  EXPECT_EQ(copy->gesture, Types::drag);
  ASSERT_TRUE(copy->callBackAction);
  // A different pointer shows that the chained action was cloned too, so changing the copy's chain
  // leaves the source's chain alone.
  EXPECT_NE(copy->callBackAction, g->callBackAction) << "the chain copied whole";
  auto talkCopy = std::dynamic_pointer_cast<ShowNpcTalk>(talk("k", note("n"))->Clone());
  ASSERT_TRUE(talkCopy);
  EXPECT_EQ(talkCopy->talkContentKey, "k");

  struct Row {
    std::int32_t tag;
    const char* className;
  };
  for (const Row& row : {Row{1, "ShowGesture"}, Row{2, "ShowNpcTalk"}, Row{5, "ShowCaption"}, Row{16, "ShowGestureAtPos"}}) {
    auto made = Corvane::Trigger::ActionFactory::Create(row.tag);
    ASSERT_TRUE(made) << row.tag;
    EXPECT_EQ(Corvane::Trigger::ActionFactory::Table().at(row.tag).className, row.className);
  }
  // Objects made by the factory with no fields set show the defaults: a talk starts with head and
  // black mask on, and a gesture at a position looks its object up by name.
  auto defaults = std::dynamic_pointer_cast<ShowNpcTalk>(Corvane::Trigger::ActionFactory::Create(2));
  EXPECT_TRUE(defaults->showNpcHead && defaults->isBlackMask);
  auto at = std::dynamic_pointer_cast<ShowGestureAtPos>(Corvane::Trigger::ActionFactory::Create(16));
  EXPECT_TRUE(at->findByName);
  EXPECT_EQ(at->name, "");
}

}  // namespace
