/*
 * Drives the trigger engine from stored bytes to side effects: triggers are serialized and loaded,
 * activated by a mission's sid, fired by a bus broadcast, then removed or released. Outcomes are
 * read from the shared journal, from Help_Model::helpName and from the number of bus listeners.
 * Activation must follow the load, and a broadcast reaches a trigger once it is live. The player,
 * the journal, the overlay name and the rig's deed are static, so the fixture sets them up and
 * clears them around each test.
 */
#include "guide/trigger/TriggerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guide/overlay/Help_Model.h"
#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/MoveSlgCameraToPos.h"
#include "guide/trigger/TriggerBehaviour.h"
#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/TreeJson.h"
#include "player/Player.h"
#include "player/missions/MissionManager.h"
#include "player/missions/MissionsView.h"
#include "tests/guide/trigger/TriggerRig.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Trigger::Trigger;
using Corvane::Trigger::TriggerManager;
using trigger_tests::journal;
using trigger_tests::note;
using trigger_tests::trigger;

// Finished is expressed through the counters: value 1 against needValue 1, or 0 against 1 while
// the mission is still open.
std::shared_ptr<Mission> guideMission(std::int16_t sid, std::int8_t type, bool finished) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = type;
  m->needValue = 1;
  m->value = finished ? 1 : 0;
  return m;
}

std::vector<std::int32_t> eventIds(const Trigger& t) {
  std::vector<std::int32_t> ids;
  for (const auto& e : t.events) ids.push_back(e->id);
  return ids;
}

// Activation adds one E_TapToContinue listener per event of the rig's triggers, so a single tap
// reaches each hooked event.
void tap() { Messenger::Broadcast(EGameEvent::E_TapToContinue); }

class TriggerEngine : public ::testing::Test {
 protected:
  TriggerEngine() {
    trigger_tests::registerTestKinds();
    journal().clear();
    Player::player = std::make_shared<Player>();
    // hold() inserts through Missions(), so the player needs a map before a test adds missions.
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    engine = &h.engine().CreateObject("universe").AddComponent<TriggerManager>();
  }
  // The body runs before the member h is destroyed, so the engine component can still be released
  // here. The deed is emptied because a test may have stored a lambda that captures this fixture.
  ~TriggerEngine() override {
    if (TriggerManager* m = TriggerManager::Instance()) m->Release();
    Player::player.reset();
    trigger_tests::Note::deed = {};
    Corvane::Trigger::UninstallTriggerEngine();
    Help_Model::helpName.clear();
  }

  // Insertion order matters: the activation test holds 2025 before 2001 and expects 2025 to be
  // picked.
  void hold(const std::shared_ptr<Mission>& m) { Player::player->Missions()->insert(m->sid, m); }

  // Loads the list through the object format, as the file would.
  void load(const TriggerManager::TriggerList& list) {
    // The engine ends up with objects of its own, so tests inspect at(i) and not the pointers they
    // passed in.
    plat::nrbf::WriteResult bytes = plat::nrbf::toBytes(list);
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    ASSERT_TRUE(engine->loadBytes(bytes.bytes));
  }
  // Needs a loaded list. The index is the present position, so it shifts after a removal: once sid
  // 2001 is removed, at(0) is the trigger for 2025.
  Trigger& at(std::size_t i) { return *engine->triggers->at(i); }

  testing_support::Harness h;
  TriggerManager* engine = nullptr;
};

TEST_F(TriggerEngine, ActivationNumbersTheEventsOfOneCallAndLeavesOthersAndDisabledAlone) {
  auto disabled = trigger(4, 2001, 1);
  disabled->IsEnable(false);
  load({trigger(1, 2001, 2), trigger(2, 2025, 1), trigger(3, 2001, 3), disabled});
  engine->initOneTrigger(*guideMission(2001, 1, false));
  // Numbering starts at 1 and runs on across the triggers of one call: two events take 1 and 2,
  // the next trigger's three take 3 to 5. That also makes the 2 + 3 = 5 listeners counted below.
  EXPECT_EQ(eventIds(at(0)), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(eventIds(at(2)), (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_TRUE(at(0).live());
  EXPECT_FALSE(at(1).live()) << "another mission's trigger";
  EXPECT_FALSE(at(3).live()) << "stored disabled";
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TapToContinue), 5u);

  // A second activation (a refresh of the same mission) hooks nothing again.
  engine->initOneTrigger(*guideMission(2001, 1, false));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TapToContinue), 5u);
  // A finished mission activates nothing.
  engine->initOneTrigger(*guideMission(2025, 1, true));
  EXPECT_FALSE(at(1).live());
}

// Types 1 and 3 count as guide missions here and type 2 does not. The search stops at the first
// guide mission, so when that one is finished a later open one stays inactive.
TEST_F(TriggerEngine, LoadActivatesTheFirstGuideMissionInMapOrderWhateverItsState) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Mission>> held;
    bool liveOf2001, liveOf2025;
  };
  const Case cases[] = {
      {"first guide unfinished", {guideMission(7, 2, false), guideMission(2001, 1, false), guideMission(2025, 3, false)}, true, false},
      {"first guide finished, a later one not", {guideMission(2001, 1, true), guideMission(2025, 3, false)}, false, false},
      {"a local guide first", {guideMission(2025, 3, false), guideMission(2001, 1, false)}, false, true},
      {"no guide mission", {guideMission(7, 2, false)}, false, false},
  };
  for (const Case& c : cases) {
    // A new map and a new load per case keep missions and live triggers of the previous case out
    // of the next.
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    for (const auto& m : c.held) hold(m);
    load({trigger(1, 2001, 1), trigger(2, 2025, 1)});
    engine->initTriggers();
    EXPECT_EQ(at(0).live(), c.liveOf2001) << c.name;
    EXPECT_EQ(at(1).live(), c.liveOf2025) << c.name;
  }
}

// The list is an optional that stays empty until a load, and none of these calls may create it.
TEST_F(TriggerEngine, CallsBeforeTheLoadDoNothing) {
  EXPECT_FALSE(engine->triggers.has_value());
  engine->initOneTrigger(*guideMission(2001, 1, false));
  engine->RemoveTrigger(2001);
  engine->setTriggersEnable("g", false);
  engine->initTriggers();
  EXPECT_FALSE(engine->triggers.has_value());
}

TEST_F(TriggerEngine, FiringTestsConditionsInOrderThenPointsTheOverlayAndRunsTheActions) {
  auto plain = trigger(1, 2001, 1);
  plain->actions = {note("a"), note("b", note("chained"))};
  auto stopped = trigger(2, 2001, 1);
  // The first condition fails, so the second is not asked: the journal gets a single "asked no"
  // and no "asked yes".
  stopped->conditions = {trigger_tests::flag(false), trigger_tests::flag(true)};
  stopped->actions = {note("never")};
  auto once = trigger(3, 2001, 1);
  once->disEnableSelfWhenTriggered = true;
  once->actions = {note("once")};
  load({plain, stopped, once});
  engine->initOneTrigger(*guideMission(2001, 1, false));

  tap();
  // Triggers fire in list order, and a chained action runs straight after its parent, before the
  // next trigger. The overlay name is left at node3 because trigger 3 is the last one to pass.
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran a", "ran b", "ran chained", "asked no", "ran once"}));
  EXPECT_EQ(Help_Model::helpName, "node3");
  EXPECT_FALSE(at(2).IsEnable());
  EXPECT_TRUE(at(1).IsEnable()) << "a failed condition does not disable";

  journal().clear();
  tap();
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran a", "ran b", "ran chained", "asked no"}))
      << "a disabled trigger runs nothing and its events still listen";
}

TEST_F(TriggerEngine, ATriggerWithoutActionsStillPointsTheOverlayAndDisablesItself) {
  auto quiet = trigger(4, 2001, 1);
  quiet->conditions = {trigger_tests::flag(true)};
  quiet->disEnableSelfWhenTriggered = true;
  load({quiet});
  engine->initOneTrigger(*guideMission(2001, 1, false));
  Help_Model::helpName = "before";

  tap();
  EXPECT_EQ(Help_Model::helpName, "node4");
  EXPECT_FALSE(at(0).IsEnable());
  Help_Model::helpName = "before";
  tap();
  // The second "asked yes" shows that a disabled trigger still has its conditions tested; the
  // enable check then holds back the overlay name.
  EXPECT_EQ(journal(), (std::vector<std::string>{"asked yes", "asked yes"}));
  EXPECT_EQ(Help_Model::helpName, "before") << "a disabled trigger leaves the overlay's node alone";
}

TEST_F(TriggerEngine, AThrowEndsThatFiringOnlyAndTheBroadcastGoesOn) {
  testing_support::LogCapture log;
  auto failing = trigger(7, 2001, 1);
  failing->disEnableSelfWhenTriggered = true;
  // The throw cuts off "skipped" and also the self-disabling, which therefore has to come after
  // the actions. Trigger 8 listens to the same broadcast and must still run.
  failing->actions = {note("first"), note("throw"), note("skipped")};
  auto after = trigger(8, 2001, 1);
  after->actions = {note("other")};
  load({failing, after});
  engine->initOneTrigger(*guideMission(2001, 1, false));
  EXPECT_NO_THROW(tap());
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran first", "ran other"}));
  EXPECT_TRUE(at(0).IsEnable()) << "a failed firing does not disable";
  EXPECT_EQ(log.count(plat::LogLevel::Error, "trigger 7: a failing action"), 1);
}

// What the engine drops leaves nothing on the bus, and a firing outlives its own removal.
using TriggerOwnership = TriggerEngine;

TEST_F(TriggerOwnership, RemovalAndReleaseUnhookWhatTheyDrop) {
  load({trigger(1, 2001, 2), trigger(2, 2025, 1), trigger(3, 2001, 1)});
  engine->RemoveTrigger(999);
  EXPECT_EQ(engine->triggers->size(), 3u);
  engine->initOneTrigger(*guideMission(2001, 1, false));
  engine->initOneTrigger(*guideMission(2025, 1, false));
  // Both triggers of 2001 go, taking their 2 + 1 listeners with them, which leaves the one of
  // 2025.
  engine->RemoveTrigger(2001);
  ASSERT_EQ(engine->triggers->size(), 1u);
  EXPECT_EQ(at(0).sid, 2025);
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TapToContinue), 1u);
  engine->Release();
  // Release empties the list but keeps the optional engaged, unlike the state before a load.
  EXPECT_TRUE(engine->triggers->empty());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TapToContinue), 0u);
  EXPECT_NO_THROW(tap());
}

TEST_F(TriggerOwnership, AnActionRemovingItsOwnTriggerFinishesTheFiringSafely) {
  auto self = trigger(1, 2001, 1);
  self->actions = {note("remove"), note("after")};
  load({self});
  engine->initOneTrigger(*guideMission(2001, 1, false));
  // The removal happens inside the firing, while the first action runs. The second action must
  // still run, so the firing cannot depend on the list to keep its trigger alive.
  trigger_tests::Note::deed = [this](const std::string& text) {
    if (text == "remove") engine->RemoveTrigger(2001);
  };
  tap();
  EXPECT_EQ(journal(), (std::vector<std::string>{"ran remove", "ran after"}));
  EXPECT_TRUE(engine->triggers->empty());
  journal().clear();
  tap();
  EXPECT_TRUE(journal().empty());
}

TEST_F(TriggerOwnership, TheMissionsViewActivatesAGuideMissionOnce) {
  Corvane::Trigger::InstallTriggerEngine();
  load({trigger(1, 2001, 1)});
  MissionsView* guide = missionsView().get();
  ASSERT_NE(guide, nullptr);
  guide->GuideMissionArrived(guideMission(2001, 1, false));
  // This is a separate Mission object with the same sid, so the second arrival is not told apart
  // by object identity.
  guide->GuideMissionArrived(guideMission(2001, 1, false));
  EXPECT_TRUE(at(0).live());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_TapToContinue), 1u);
}

TEST_F(TriggerOwnership, ACopiedSceneTriggerIsItsOwnAndNeverLive) {
  plat::GameObject& holder = h.engine().CreateObject("Holder");
  auto& original = holder.AddComponent<Corvane::Trigger::TriggerBehaviour>();
  original.trigger = trigger(4, 2001, 2);
  // The original is made live before the copy, so the test shows that the events are copied while
  // the live state is not.
  original.trigger->init();
  plat::GameObject& copy = plat::Instantiate(holder);
  const auto* copied = copy.GetComponent<Corvane::Trigger::TriggerBehaviour>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->trigger, original.trigger);
  EXPECT_EQ(copied->trigger->sid, 2001);
  EXPECT_EQ(copied->trigger->events.size(), 2u);
  EXPECT_FALSE(copied->trigger->live());
  // This trigger was not loaded into the engine, so the fixture's Release does not reach it and it
  // has to be unhooked by hand.
  original.trigger->release();
  EXPECT_EQ(Corvane::Trigger::TriggerCollections::fileName, TriggerManager::fileName);
}

}  // namespace
