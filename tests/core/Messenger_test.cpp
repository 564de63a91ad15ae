/*
 * Exercises the static Messenger: adding, removing and broadcasting typed listeners per event,
 * with the errors for repeats and mismatched signatures. A table of step sequences covers the
 * basic rules, and separate tests cover error texts, listener forms, changes made during a
 * broadcast, subscriptions and marks. Listeners write to a shared list, so its contents give both
 * who was reached and in what order. Messenger state is global, so the fixture clears it before
 * and after each test.
 */
#include "core/Messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Listeners append here as they run. Tests that broadcast more than once clear it in between, so
// that each check sees one broadcast only.
std::vector<std::string> calls;

// Both methods record the same name, so a test sees which probe was reached, not which signature
// was used.
struct Probe {
  std::string name;
  void onBool(bool) { calls.push_back(name); }
  void onInt(int) { calls.push_back(name); }
};

class MessengerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Permanent marks have to go as well as listeners: one left on kEvent would stop Cleanup from
    // emptying the event in a later test.
    Messenger::ResetForTests();
    calls.clear();
  }
  void TearDown() override { Messenger::ResetForTests(); }
};

constexpr EGameEvent kEvent = EGameEvent::E_SCVChange;

enum class Op { AddBool, AddInt, RemoveBool, RemoveInt, SendBool, SendInt, Cleanup, Permanent };
enum class Outcome { Ok, ListenerError, BroadcastError };

struct Step {
  // With kEvent fixed for all steps, the operation alone chooses the signature, bool or int.
  Op op;
  // A 0 stands for no probe; the runner then takes probe A as a harmless default that the
  // operation does not use.
  char who;  // 'A', 'B' or 'C'; unused by broadcasts and clean-up
  Outcome outcome = Outcome::Ok;
  std::vector<std::string> called = {};  // listeners reached by a broadcast
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class MessengerRules : public MessengerTest, public ::testing::WithParamInterface<Case> {};

// Runs the steps of one case against the same Messenger state, so each step depends on those
// before it. A refused step does not end the case; the steps after it show that the refusal
// changed nothing.
TEST_P(MessengerRules, FollowsTheRecordAndSignatureRules) {
  Probe probes[3] = {{"A"}, {"B"}, {"C"}};
  int index = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index++));
    Probe& p = probes[step.who ? step.who - 'A' : 0];
    // Cleared for every step, so a step's expected list holds only what that step itself reached.
    calls.clear();
    // Stays Ok unless one of the two Messenger exceptions is caught. Any other exception leaves
    // the test body and fails the test.
    std::optional<Outcome> got = Outcome::Ok;
    try {
      switch (step.op) {
        case Op::AddBool: Messenger::AddListener(kEvent, &p, &Probe::onBool); break;
        case Op::AddInt: Messenger::AddListener(kEvent, &p, &Probe::onInt); break;
        case Op::RemoveBool: Messenger::RemoveListener(kEvent, &p, &Probe::onBool); break;
        case Op::RemoveInt: Messenger::RemoveListener(kEvent, &p, &Probe::onInt); break;
        // The argument type decides the signature: true broadcasts as bool and 7 as int. An int is
        // not converted for bool listeners; it is refused with a BroadcastException.
        case Op::SendBool: Messenger::Broadcast(kEvent, true); break;
        case Op::SendInt: Messenger::Broadcast(kEvent, 7); break;
        case Op::Cleanup: Messenger::Cleanup(); break;
        case Op::Permanent: Messenger::MarkAsPermanent(kEvent); break;
      }
    } catch (const ListenerException&) {
      got = Outcome::ListenerError;
    } catch (const BroadcastException&) {
      got = Outcome::BroadcastError;
    }
    EXPECT_EQ(got, step.outcome);
    EXPECT_EQ(calls, step.called);
  }
}

using O = Outcome;
// An event remembers one recorded listener, and only a repeat of that one is refused. With A
// recorded, B may be added twice, giving A, B, B; one removal leaves A, B. Removing A frees the
// record, so the next listener added takes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessengerRules,
    ::testing::Values(
        Case{"broadcast without entry does nothing", {{Op::SendInt, 0}, {Op::SendBool, 0}}},
        Case{"recorded listener added again is refused",
             {{Op::AddBool, 'A'}, {Op::AddBool, 'A', O::ListenerError}, {Op::SendBool, 0, O::Ok, {"A"}}}},
        Case{"other repeats are accepted and called twice; one removal takes one",
             {{Op::AddBool, 'A'},
              {Op::AddBool, 'B'},
              {Op::AddBool, 'B'},
              {Op::SendBool, 0, O::Ok, {"A", "B", "B"}},
              {Op::RemoveBool, 'B'},
              {Op::SendBool, 0, O::Ok, {"A", "B"}}}},
        Case{"removing the recorded listener lets the next one be recorded",
             {{Op::AddBool, 'A'},
              {Op::RemoveBool, 'A'},
              {Op::SendInt, 0},
              {Op::AddBool, 'B'},
              {Op::AddBool, 'B', O::ListenerError},
              {Op::AddBool, 'A'},
              {Op::SendBool, 0, O::Ok, {"B", "A"}}}},
        Case{"clean-up removes listeners together with their record",
             {{Op::AddBool, 'A'},
              {Op::Cleanup, 0},
              {Op::SendBool, 0},
              {Op::RemoveInt, 'A'},
              {Op::AddBool, 'A'},
              {Op::SendBool, 0, O::Ok, {"A"}}}},
        Case{"permanent events keep listeners and record",
             {{Op::Permanent, 0},
              {Op::AddBool, 'A'},
              {Op::Cleanup, 0},
              {Op::SendBool, 0, O::Ok, {"A"}},
              {Op::AddBool, 'A', O::ListenerError}}},
        Case{"another signature is refused for add, remove and broadcast",
             {{Op::AddBool, 'A'},
              {Op::AddInt, 'B', O::ListenerError},
              {Op::SendInt, 0, O::BroadcastError},
              {Op::RemoveInt, 'A', O::ListenerError},
              {Op::SendBool, 0, O::Ok, {"A"}}}},
        Case{"a refused add records nothing",
             {{Op::AddBool, 'A'},
              {Op::AddBool, 'B'},
              {Op::RemoveBool, 'A'},
              {Op::AddInt, 'C', O::ListenerError},
              {Op::RemoveBool, 'B'},
              {Op::AddInt, 'C'},
              {Op::SendInt, 0, O::Ok, {"C"}}}},
        Case{"removing what is not there is silent",
             {{Op::RemoveBool, 'A'}, {Op::AddBool, 'A'}, {Op::RemoveBool, 'B'}, {Op::SendBool, 0, O::Ok, {"A"}}}}),
    [](const auto& info) {
      // Test names may not contain spaces or punctuation, so each such character becomes an
      // underscore. Case names must therefore still differ after this replacement.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(MessengerTest, ErrorTextsNameTheEvent) {
  Probe a{"A"};
  Messenger::AddListener(kEvent, &a, &Probe::onBool);
  // Turns the outcome of a call into text, so a call that wrongly succeeds fails the comparison
  // with "no error" instead of passing unnoticed.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { Messenger::AddListener(kEvent, &a, &Probe::onBool); }),
            "Attempting to add replicated listener to type E_SCVChange");
  EXPECT_EQ(message([&] { Messenger::Broadcast(kEvent, 1); }),
            "Broadcasting message \"E_SCVChange\" but listeners have a different signature than the broadcaster.");
  const std::string add = message([&] { Messenger::AddListener(kEvent, &a, &Probe::onInt); });
  // rfind with position 0 can match only at the start, so this tests for a prefix and leaves any
  // text after it unchecked.
  EXPECT_EQ(add.rfind("Attempting to add listener with inconsistent signature for event type E_SCVChange. Current "
                      "listeners have type void (bool) and listener being added has type void (int)",
                      0),
            0u)
      << add;
  const std::string remove = message([&] { Messenger::RemoveListener(kEvent, &a, &Probe::onInt); });
  EXPECT_EQ(remove.rfind("Attempting to remove listener with inconsistent signature for event type E_SCVChange.", 0),
            0u)
      << remove;
}

TEST_F(MessengerTest, ListenersOfEveryFormAndArity) {
  struct Holder {
    int total = 0;
    void four(int a, int64_t b, const std::string& c, float d) { total += a + int(b) + int(c.size()) + int(d); }
    void none() const { calls.emplace_back("const"); }
  } h;
  // A member function of a local struct cannot use the automatic variables around it, and a local
  // struct cannot have static data members, so the counter is a static local.
  static int freeCalls = 0;
  struct Free {
    static void none() { ++freeCalls; }
  };
  // A static keeps its value when the test is repeated in one process, so it is set back by hand.
  freeCalls = 0;
  Messenger::AddListener(EGameEvent::E_BattleStart, &h, &Holder::four);
  // The sum is 1 + 2 + 3 + 4 = 10, where 3 is the length of "abc". A lost or swapped argument
  // would mostly change the total or fail to match the signature.
  Messenger::Broadcast(EGameEvent::E_BattleStart, 1, int64_t{2}, "abc", 4.0f);
  EXPECT_EQ(h.total, 10);

  const Holder& ch = h;
  Messenger::AddListener(EGameEvent::E_BattleEnd, &ch, &Holder::none);
  Messenger::AddListener(EGameEvent::E_BattleEnd, &Free::none);
  // The owner and tag identify this listener, since two lambdas cannot be compared with each
  // other.
  Messenger::AddListener(EGameEvent::E_BattleEnd, Listener<>(&h, "tagged", [] { calls.push_back("lambda"); }));
  Messenger::Broadcast(EGameEvent::E_BattleEnd);
  // The free function writes no entry here; its own counter shows that it was called between the
  // other two.
  EXPECT_EQ(calls, (std::vector<std::string>{"const", "lambda"}));
  EXPECT_EQ(freeCalls, 1);

  // Equality by (owner, tag): the same pair is the recorded listener's twin and is refused.
  Messenger::AddListener(EGameEvent::E_ExitBattle, Listener<>(&h, "t", [] {}));
  EXPECT_THROW(Messenger::AddListener(EGameEvent::E_ExitBattle, Listener<>(&h, "t", [] {})), ListenerException);
  // The same owner with another tag counts as a different listener. Removing "t" through a newly
  // built Listener then leaves just this one.
  Messenger::AddListener(EGameEvent::E_ExitBattle, Listener<>(&h, "u", [] {}));
  Messenger::RemoveListener(EGameEvent::E_ExitBattle, Listener<>(&h, "t", [] {}));
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ExitBattle), 1u);
}

TEST_F(MessengerTest, ThrowingListenerEndsTheBroadcast) {
  Probe b{"B"}, c{"C"};
  Messenger::AddListener(kEvent, Listener<bool>(nullptr, "thrower", [](bool) { throw std::runtime_error("boom"); }));
  Messenger::AddListener(kEvent, &b, &Probe::onBool);
  Messenger::AddListener(kEvent, &c, &Probe::onBool);
  // The exception passes through Broadcast to the caller, and B and C, added after the thrower,
  // are not called.
  EXPECT_THROW(Messenger::Broadcast(kEvent, true), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MessengerTest, ChangesDuringABroadcast) {
  Probe late{"late"}, added{"added"};
  // The argument selects what this listener does: round 1 adds one listener and removes another,
  // and round 2 clears them all while the broadcast is still running.
  Messenger::AddListener(kEvent, Listener<int>(nullptr, "editor", [&](int round) {
                           calls.push_back("editor");
                           if (round == 1) {
                             Messenger::AddListener(kEvent, &added, &Probe::onInt);
                             Messenger::RemoveListener(kEvent, &late, &Probe::onInt);
                           }
                           if (round == 2) Messenger::Cleanup();
                         }));
  Messenger::AddListener(kEvent, &late, &Probe::onInt);

  Messenger::Broadcast(kEvent, 1);  // the removed one is skipped, the added one waits
  EXPECT_EQ(calls, (std::vector<std::string>{"editor"}));
  calls.clear();
  Messenger::Broadcast(kEvent, 2);  // a clean-up does not stop the broadcast under way
  // "added" joined in round 1, so round 2 includes it. It is reached even though Cleanup ran just
  // before, and only afterwards is the event found to have no entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"editor", "added"}));
  EXPECT_FALSE(Messenger::HasEntry(kEvent));
}

TEST_F(MessengerTest, SubscriptionRemovesItsListenerWhenItsHolderGoes) {
  struct Panel {
    // The listener holds this panel's address, so a panel must stay where it was built. That is
    // why the panels are held by unique_ptr or as a plain local.
    explicit Panel(std::string n) : name(std::move(n)) {
      sub = Messenger::Subscription(Messenger::AddListener(kEvent, this, &Panel::onInt));
    }
    void onInt(int) { calls.push_back(name); }
    std::string name;
    // Declared after name, so it is destroyed first: the listener is gone before the string that
    // onInt reads.
    Messenger::Subscription sub;
  };
  // The relay runs first and drops the second panel mid-broadcast: it must not be reached.
  std::unique_ptr<Panel> second;
  // The lambda refers to the pointer itself, not the panel, so it can be registered before the
  // panel exists and does nothing harmful when it runs again on an empty pointer.
  Messenger::AddListener(EGameEvent::E_BattleEnd, Listener<>(nullptr, "killer", [&] { second.reset(); }));
  Messenger::AddListener(kEvent, Listener<int>(nullptr, "relay", [](int) { Messenger::Broadcast(EGameEvent::E_BattleEnd); }));
  auto first = std::make_unique<Panel>("first");
  second = std::make_unique<Panel>("second");
  Messenger::Broadcast(kEvent, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  // The relay and the first panel remain; the second panel's destructor took its listener out
  // during the broadcast.
  EXPECT_EQ(Messenger::ListenerCount(kEvent), 2u);

  // A moved subscription still owns the registration; resetting it removes it.
  Messenger::Subscription moved = std::move(first->sub);
  moved.reset();
  calls.clear();
  Messenger::Broadcast(kEvent, 0);
  EXPECT_TRUE(calls.empty());
  // The panel's own subscription was emptied by the move, so destroying the panel has nothing left
  // to remove.
  first.reset();
  EXPECT_EQ(Messenger::ListenerCount(kEvent), 1u);  // the relay

  Panel again("again");
  Messenger::Broadcast(kEvent, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

// A listener that hands the screen over mid-broadcast passes the event on past the
// broadcast's mark: the listener added meanwhile hears it once, the earlier ones
// (already reached, or still to be reached) not again, and a nested pass-on of the
// same event keeps the outer broadcast's mark.
TEST_F(MessengerTest, PassingOnAfterTheBroadcastMarkReachesOnlyLaterListeners) {
  // Declared outside the lambda, so the registration outlives the handover call that creates it.
  Messenger::Subscription late;
  Messenger::AddListener(kEvent, Listener<int>(nullptr, "early", [](int) { calls.push_back("early"); }));
  Messenger::AddListener(kEvent, Listener<int>(nullptr, "handover", [&late](int) {
    calls.push_back("handover");
    // Taken before "late" is added, so "late" counts as newer than the mark. Inside a broadcast
    // this is the mark of that broadcast, not the current moment.
    const Messenger::Mark mark = Messenger::BroadcastMark(kEvent);
    late = Messenger::Subscription(
        Messenger::AddListener(kEvent, Listener<int>(nullptr, "late", [](int) { calls.push_back("late"); })));
    // Only "late" is newer than the mark, so it runs here, inside the handover. The outer
    // broadcast then goes on to "after" and does not call "late" again.
    Messenger::BroadcastAfter(mark, kEvent, 1);
  }));
  Messenger::AddListener(kEvent, Listener<int>(nullptr, "after", [](int) { calls.push_back("after"); }));
  Messenger::Broadcast(kEvent, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "handover", "late", "after"}));

  // Outside a broadcast the mark is now: nobody registered later yet.
  calls.clear();
  Messenger::BroadcastAfter(Messenger::BroadcastMark(kEvent), kEvent, 2);
  EXPECT_TRUE(calls.empty());
  // A plain broadcast of the pass-on would have reached the handover again (and looped).
  const Messenger::Mark beforeLate = Messenger::CurrentMark();
  late.reset();
  Messenger::Subscription newer(
      Messenger::AddListener(kEvent, Listener<int>(nullptr, "newer", [](int) { calls.push_back("newer"); })));
  // "early", "handover" and "after" are still registered but older than the mark, so the event
  // reaches "newer" alone.
  Messenger::BroadcastAfter(beforeLate, kEvent, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"newer"}));
}

}  // namespace
