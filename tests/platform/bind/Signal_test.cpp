/*
 * Exercises Signal while its list of subscribers changes under it. A Subscription keeps its
 * callback connected for as long as it lives, and emit calls the connected ones in order of
 * connection. The tests then disconnect, connect, destroy the signal or throw from inside a pass.
 */
#include "platform/bind/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using plat::bind::Signal;
using plat::bind::Subscription;

TEST(BindSignal, CallsInOrderUntilTheSubscriptionGoes) {
  Signal<int> signal;
  std::vector<std::string> calls;
  Subscription a = signal.connect([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    Subscription b = signal.connect([&](int v) { calls.push_back("b" + std::to_string(v)); });
    signal.emit(1);
  }
  signal.emit(2);
  // The connection moves along with the object, so a3 is still recorded although the variable a
  // has given it up.
  Subscription moved = std::move(a);
  signal.emit(3);
  moved.reset();
  signal.emit(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
  EXPECT_EQ(signal.size(), 0u);
}

// What a callback does to the signal while it is being called.
TEST(BindSignal, CallbacksMayChangeTheSubscriptionsDuringAPass) {
  Signal<> signal;
  std::vector<std::string> calls;
  std::optional<Subscription> first, second, third, added;
  first = signal.connect([&] {
    calls.push_back("first");
    first.reset();  // itself
    third.reset();  // one still to come in this pass
    added = signal.connect([&] { calls.push_back("added"); });
  });
  second = signal.connect([&] { calls.push_back("second"); });
  third = signal.connect([&] { calls.push_back("third"); });

  signal.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // A callback connected during a pass waits for the next one, and one removed before its turn is
  // skipped: the first pass gives first, second and this one second, added.
  signal.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST(BindSignal, OwnerDestroyedDuringAPassStopsItAndLeavesSubscriptionsHarmless) {
  auto signal = std::make_unique<Signal<>>();
  std::vector<std::string> calls;
  Subscription first = signal->connect([&] {
    calls.push_back("first");
    signal.reset();
  });
  Subscription second = signal->connect([&] { calls.push_back("second"); });
  // The signal is freed inside this call, which must stop there and leave both subscriptions able
  // to outlive it.
  signal->emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(first.connected());
  first.reset();
}

TEST(BindSignal, AThrowingCallbackIsLoggedAndThePassGoesOn) {
  testing_support::LogCapture log;
  Signal<> signal;
  int later = 0;
  Subscription bad = signal.connect([] { throw std::runtime_error("boom"); });
  Subscription good = signal.connect([&] { ++later; });
  signal.emit();
  EXPECT_EQ(later, 1);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "boom"), 1);
}

}  // namespace
