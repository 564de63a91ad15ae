// Equal pure conditions share one answer per broadcast: what they share, when the
// shared answer is asked again, and what never shares.
#include "guide/trigger/KeptAnswer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "guide/overlay/Help_Model.h"
#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/SlgColonizeConditions.h"
#include "guide/trigger/StateConditions.h"
#include "guide/trigger/Trigger.h"
#include "player/missions/MissionManager.h"
#include "tests/guide/trigger/TriggerRig.h"

namespace {

using Corvane::Trigger::Condition;
using Corvane::Trigger::KeptAnswers;
using Corvane::Trigger::Trigger;

// A pure condition for these tests: holds while mission `sid` is not among the local
// guide missions; counts how often it is asked and throws when `fails`.
class NotLocal : public Condition {
 public:
  std::int16_t sid = 0;
  bool fails = false;
  // Static, so it counts over all instances: sharing shows as fewer asks than there are
  // conditions.
  static inline int asked = 0;
  bool checkCondition() override {
    // Counted before the throw, so an ask that fails is counted too.
    ++asked;
    if (fails) throw std::runtime_error("no answer");
    return !MissionManager::localGuideMissionDic.contains(sid);
  }
  // The key is built from the class and the values listed in fields(), so two objects with equal
  // sid and fails share one answer although they are separate instances.
  std::string sharingKey() const override { return keyOf(*this); }
  std::shared_ptr<Condition> Clone() const override { return std::make_shared<NotLocal>(*this); }
  static const plat::refl::Fields<NotLocal>& fields() {
    static const auto f = plat::refl::Fields<NotLocal>("TestNotLocal")
                              .base<Condition>()
                              .field("sid", &NotLocal::sid)
                              .field("fails", &NotLocal::fails);
    return f;
  }
};

// Not pure: writes mission `sid` among the local guide missions when asked, and holds.
class Adds : public Condition {
 public:
  std::int16_t sid = 0;
  // The class doesn't override sharingKey(), so it keeps the base's empty key and takes no part in
  // sharing. Its write must also put an end to answers kept before it.
  bool checkCondition() override {
    MissionManager::localGuideMissionDic.insert(sid, std::make_shared<Mission>());
    return true;
  }
};

std::shared_ptr<NotLocal> notLocal(std::int16_t sid, bool fails = false) {
  auto c = std::make_shared<NotLocal>();
  c->sid = sid;
  c->fails = fails;
  return c;
}

class KeptAnswersTest : public ::testing::Test {
 protected:
  KeptAnswersTest() {
    Messenger::ResetForTests();
    MissionManager::localGuideMissionDic.clear();
    // The overlay already names the triggers' node: a firing writes nothing.
    Help_Model::helpName.clear();
    trigger_tests::journal().clear();
    NotLocal::asked = 0;
  }
  ~KeptAnswersTest() override {
    // Release gives back the keys that init took. The key count is static, so a key left behind
    // would spoil the counts in the next test.
    for (const auto& t : triggers) t->release();
    triggers.clear();
    trigger_tests::Note::deed = {};
    MissionManager::localGuideMissionDic.clear();
    Messenger::ResetForTests();
  }

  // A live trigger heard at each hot broadcast: it disables itself when it fires.
  Trigger& hot(std::vector<std::shared_ptr<Condition>> conditions,
               std::vector<std::shared_ptr<Corvane::Trigger::Action>> actions = {}) {
    auto t = std::make_shared<Trigger>();
    t->id = static_cast<std::int32_t>(triggers.size()) + 1;
    t->events = {std::make_shared<WhenCamerRotateEnd>()};
    t->conditions = std::move(conditions);
    t->actions = std::move(actions);
    // This is how a firing is seen from outside: fired() reads a disabled trigger as one that
    // fired.
    t->disEnableSelfWhenTriggered = true;
    t->init();
    triggers.push_back(t);
    // Stays valid until triggers is cleared: growth of the vector moves the shared pointers, not
    // the triggers they own.
    return *t;
  }
  static void broadcast() { Messenger::Broadcast(EGameEvent::E_WhenCamerRotateEnd); }
  // Which triggers fired (disabled themselves), in order; enables them again.
  std::string fired() {
    // One letter for each trigger in the order made, so "F--F" means that the first and fourth
    // fired. Call it after each broadcast, since a trigger that has fired stays disabled until
    // this enables it again.
    std::string out;
    for (const auto& t : triggers) {
      out += t->IsEnable() ? '-' : 'F';
      t->IsEnable(true);
    }
    return out;
  }

  std::vector<std::shared_ptr<Trigger>> triggers;
};

TEST_F(KeptAnswersTest, EqualPureConditionsAreAskedOncePerBroadcastAndKeyedWhileLive) {
  hot({notLocal(7)});
  hot({notLocal(7), notLocal(8)});
  hot({notLocal(8)});
  hot({notLocal(7)});
  // Five conditions in four triggers, but just two distinct ones, on 7 and on 8.
  EXPECT_EQ(KeptAnswers::keys(), 2u);
  broadcast();
  EXPECT_EQ(fired(), "FFFF");
  EXPECT_EQ(NotLocal::asked, 2) << "one ask for each distinct condition";
  // Makes the condition on 8 fail, which stops the second and third triggers. The answer kept from
  // the first broadcast was true, so reusing it would fire them wrongly.
  MissionManager::localGuideMissionDic.insert(8, std::make_shared<Mission>());
  broadcast();
  EXPECT_EQ(fired(), "F--F") << "the next broadcast asks again";
  EXPECT_EQ(NotLocal::asked, 4);

  // A copy is its own condition, keyed only when its own trigger goes live.
  const std::shared_ptr<Condition> copy = triggers[0]->conditions[0]->Clone();
  EXPECT_EQ(KeptAnswers::keys(), 2u);
  // After this release the third trigger still holds 8, so the key goes with the next one, while 7
  // stays with the first and fourth.
  triggers[1]->release();
  triggers[2]->release();
  EXPECT_EQ(KeptAnswers::keys(), 1u) << "the last trigger holding 8 gave its key up";
  triggers[0]->release();
  triggers[3]->release();
  EXPECT_EQ(KeptAnswers::keys(), 0u);
  triggers[3]->init();
  EXPECT_EQ(KeptAnswers::keys(), 1u) << "activated again";
}

TEST_F(KeptAnswersTest, WhatIsWrittenBetweenTwoTriggersIsSeenByTheNext) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Condition>> first;
    std::vector<std::shared_ptr<Corvane::Trigger::Action>> actions;
    std::string fired;
  };
  auto adds = std::make_shared<Adds>();
  adds->sid = 7;
  // In the first two rows mission 7 becomes local after the first trigger's condition has held, so
  // the first fires and the second, with an equal condition, must not. The last row writes
  // nothing, and there both fire on one answer.
  const std::vector<Case> cases = {
      {"an action", {notLocal(7)}, {trigger_tests::note("adds 7")}, "F-"},
      {"an impure condition", {notLocal(7), adds}, {}, "F-"},
      {"nothing", {notLocal(7)}, {}, "FF"},
  };
  trigger_tests::Note::deed = [](const std::string&) {
    MissionManager::localGuideMissionDic.insert(7, std::make_shared<Mission>());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionManager::localGuideMissionDic.clear();
    hot(c.first, c.actions);
    // Equal to the first trigger's condition, asked after what the first wrote.
    hot({notLocal(7)});
    broadcast();
    EXPECT_EQ(fired(), c.fired);
    for (const auto& t : triggers) t->release();
    triggers.clear();
    // Checked in each round, so keys left over from one case can't carry into the next.
    EXPECT_EQ(KeptAnswers::keys(), 0u);
  }
}

TEST_F(KeptAnswersTest, AFiringOnKeptAnswersPointsTheOverlayAsAnyFiring) {
  Help_Model::helpName = "ac";
  // The node names are set after init, which is soon enough because they are used at the firing.
  hot({notLocal(7)}).nodeName = "ac";
  hot({notLocal(7)}).nodeName = "ac";
  hot({notLocal(7)}).nodeName = "ab";
  hot({notLocal(7)}).nodeName = "ab";
  hot({notLocal(7)}).nodeName = "abc";
  broadcast();
  EXPECT_EQ(fired(), "FFFFF");
  EXPECT_EQ(Help_Model::helpName, "abc");
  // From "ac" the first two firings change nothing. The third moves the name to "ab", so the
  // fourth asks again; the fifth shares that answer and moves the name to "abc", with no trigger
  // left to ask after it. That makes two asks.
  EXPECT_EQ(NotLocal::asked, 2) << "asked again after the firing that moved the overlay";
  broadcast();
  EXPECT_EQ(fired(), "FFFFF");
  EXPECT_EQ(Help_Model::helpName, "abc");
  // This broadcast starts from "abc": the first trigger asks and moves the name to "ac", the
  // second asks again, the third shares and moves it to "ab", the fourth asks, the fifth shares.
  // Three more asks on top of two give 5.
  EXPECT_EQ(NotLocal::asked, 5) << "the first, then after each of the two firings that moved the overlay";
}

TEST_F(KeptAnswersTest, ALiveTriggersWalkFollowsItsListAndReleaseGivesBackWhatInitTook) {
  using Conditions = std::vector<std::shared_ptr<Condition>>;
  struct Case {
    const char* what;
    // Applied to the second trigger's list once both are live.
    std::function<void(Conditions&)> change;
    std::string fired;
  };
  // The first letter is F throughout, as the first trigger's list is left alone. The second
  // trigger fires while its list holds nothing but conditions on 7, empty places or nothing at
  // all, and fails as soon as a condition on 8 stands anywhere in it, even in the last of five
  // places.
  const std::vector<Case> cases = {
      {"the list as it was", [](Conditions&) {}, "FF"},
      {"another condition in the place", [](Conditions& c) { c[0] = notLocal(8); }, "F-"},
      {"the list emptied and filled again", [](Conditions& c) { c = {notLocal(8)}; }, "F-"},
      {"the keyed condition moved behind another", [](Conditions& c) { c.insert(c.begin(), notLocal(8)); }, "F-"},
      {"a place added after the kept ones", [](Conditions& c) { c.insert(c.end(), 3, notLocal(7)); c.push_back(notLocal(8)); }, "F-"},
      {"an empty place", [](Conditions& c) { c[0] = nullptr; }, "FF"},
      {"no conditions", [](Conditions& c) { c.clear(); }, "FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionManager::localGuideMissionDic.clear();
    hot({notLocal(7)});
    Trigger& changed = hot({notLocal(7)});
    // Run before the change, so that the change meets a trigger that has already answered from its
    // old list.
    broadcast();
    EXPECT_EQ(fired(), "FF");
    // 8 is local: a condition on 8 fails where the one keyed on 7 holds.
    MissionManager::localGuideMissionDic.insert(8, std::make_shared<Mission>());
    // The conditions init keyed live on here, wherever the change puts them: a replaced
    // one does not give its key up by going.
    const Conditions keyed = changed.conditions;
    c.change(changed.conditions);
    broadcast();
    EXPECT_EQ(fired(), c.fired);
    // Release can't work from the list as it now stands: in the last case that list is empty, yet
    // the key taken at init must still be given back.
    for (const auto& t : triggers) t->release();
    triggers.clear();
    EXPECT_EQ(KeptAnswers::keys(), 0u) << "each key init took is given back";
  }
}

TEST_F(KeptAnswersTest, ImpureAndFailingConditionsAreAskedByEveryTrigger) {
  hot({trigger_tests::flag(true)});
  hot({trigger_tests::flag(true)});
  hot({notLocal(7, true)});
  hot({notLocal(7, true)});
  // The two failing conditions on 7 are equal and so hold one key between them, even though no
  // answer is ever kept under it.
  EXPECT_EQ(KeptAnswers::keys(), 1u) << "the test flag never shares";
  broadcast();
  // A condition that throws keeps its own trigger from firing but doesn't end the broadcast: the
  // fourth trigger is still asked after the third has thrown.
  EXPECT_EQ(fired(), "FF--");
  EXPECT_EQ(trigger_tests::journal(), (std::vector<std::string>{"asked yes", "asked yes"}));
  EXPECT_EQ(NotLocal::asked, 2) << "a throw keeps no answer";
}

TEST_F(KeptAnswersTest, ATriggerActivatedDuringABroadcastSharesFromTheNextOn) {
  // Made outside hot(), so fired() neither reports it nor enables it again, and the test has to
  // release it itself.
  auto late = std::make_shared<Trigger>();
  late->events = {std::make_shared<WhenCamerRotateEnd>()};
  late->conditions = {notLocal(7)};
  late->disEnableSelfWhenTriggered = true;
  // Holds the late trigger by value, so the deed keeps it alive for as long as it is set.
  trigger_tests::Note::deed = [late](const std::string&) {
    late->init();
    MissionManager::localGuideMissionDic.insert(7, std::make_shared<Mission>());
  };
  hot({notLocal(7)}, {trigger_tests::note("activates")});
  hot({notLocal(7)});
  // The first trigger asks and fires; its action activates the late trigger and makes 7 local.
  // That write ends the kept answer, so the second asks again and fails, which makes two asks.
  broadcast();
  EXPECT_EQ(fired(), "F-");
  EXPECT_TRUE(late->IsEnable()) << "joined during the broadcast: not called by it";
  EXPECT_EQ(KeptAnswers::keys(), 1u);
  EXPECT_EQ(NotLocal::asked, 2) << "the second asks again after the action";
  // Without the action nothing is written between the triggers, and with 7 no longer local the
  // condition holds again, so a single ask can serve all three.
  triggers[0]->actions.clear();
  MissionManager::localGuideMissionDic.clear();
  broadcast();
  EXPECT_EQ(fired(), "FF");
  EXPECT_FALSE(late->IsEnable());
  EXPECT_EQ(NotLocal::asked, 3) << "the late trigger shares the answer";
  late->release();
  // The first two triggers still hold the key on 7, so the late trigger's release doesn't remove
  // it.
  EXPECT_EQ(KeptAnswers::keys(), 1u);
}

TEST_F(KeptAnswersTest, TheClientsConditionsShareByClassAndEveryFieldValue) {
  // Builds a new object at each call, so equal keys can come from nothing but equal class and
  // field values.
  auto key = [](auto make) { return make()->sharingKey(); };
  auto notLocalMission = [](std::int16_t sid) {
    return [sid] {
      auto c = std::make_shared<HasNotLocalMission>();
      c->sid = sid;
      return c;
    };
  };
  auto localMission = [](std::int16_t sid) {
    return [sid] {
      auto c = std::make_shared<HasLocalMission>();
      c->sid = sid;
      return c;
    };
  };
  auto named = [](std::string name) {
    return [name] {
      auto c = std::make_shared<ScenesHasThisObject>();
      c->objName = name;
      return c;
    };
  };
  EXPECT_FALSE(key(notLocalMission(7)).empty());
  EXPECT_EQ(key(notLocalMission(7)), key(notLocalMission(7)));
  EXPECT_NE(key(notLocalMission(7)), key(notLocalMission(8)));
  EXPECT_NE(key(notLocalMission(7)), key(localMission(7))) << "another class with the same fields";
  EXPECT_EQ(key(named("a/b")), key(named("a/b")));
  EXPECT_NE(key(named("a")), key(named("a/b")));
  auto notInEdit = notLocalMission(7)();
  notInEdit->inEdit = true;
  EXPECT_NE(notInEdit->sharingKey(), key(notLocalMission(7))) << "every stored field counts";
  auto customs = std::make_shared<PassedCustoms>();
  EXPECT_FALSE(customs->sharingKey().empty());
  EXPECT_FALSE(std::make_shared<SlgHasColonizeShip>()->sharingKey().empty());
  // Logging is an effect of being asked, so a shared answer would lose the log lines of the
  // triggers that didn't ask.
  EXPECT_TRUE(std::make_shared<EquipShowComparison>()->sharingKey().empty()) << "it logs when the panel has no view";
  // An empty key is the base's answer and means no sharing; a condition class opts in by
  // overriding it.
  EXPECT_TRUE(Condition().sharingKey().empty());
}

}  // namespace
