/*
 * Pins down when a Property tells its subscribers about a write and what happens when they act on
 * it in return. Typed and untyped subscribers hang on the same property, and a write reaches them
 * only if it changes the stored value. The later tests cover conversion from an untyped Value and
 * the lifetimes of properties and subscriptions, which may end in either order, even inside a
 * callback.
 */
#include "platform/bind/Property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using plat::bind::Property;
using plat::bind::Subscription;
using plat::bind::Value;

TEST(BindProperty, NotifiesOnlyWhenTheValueChanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float initial;
    float next;
    bool notifies;
  };
  // Plain float comparison would call NaN different from itself and notify on each repeated write,
  // so NaN after NaN has to count as no change.
  const Case cases[] = {
      {"same", 1.0f, 1.0f, false},
      {"different", 1.0f, 2.0f, true},
      {"NaN again", nan, nan, false},
      {"to NaN", 1.0f, nan, true},
      {"negative zero equals zero", 0.0f, -0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Property<float> property(c.initial);
    int calls = 0;
    Subscription s = property.subscribe([&](const float&) { ++calls; });
    property.set(c.next);
    EXPECT_EQ(calls, c.notifies ? 1 : 0);
  }

  Property<std::string> text("a");
  std::vector<std::string> seen;
  Subscription typed = text.subscribe([&](const std::string& v) { seen.push_back(v); });
  Subscription untyped = text.onChanged([&] { seen.push_back("untyped " + text.get()); });
  text.set("a");
  text.set("b");
  text.set("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "untyped b"}));
}

TEST(BindProperty, ASetDuringItsOwnNotificationIsIgnored) {
  Property<int> property(0);
  Property<int> other(0);
  std::vector<int> seen;
  Subscription echo = property.subscribe([&](const int& v) {
    seen.push_back(v);
    EXPECT_TRUE(property.notifying());
    property.set(v + 100);  // ignored
    other.set(v);           // another property is free to change
  });
  Subscription second = property.subscribe([&](const int& v) { seen.push_back(-v); });
  // For set(1), echo records 1, its nested set(101) is dropped, and second then hears the same 1
  // and records -1. Were the nested write taken, the value would end at 102 instead of 2.
  property.set(1);
  property.set(2);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, -2}));
  EXPECT_EQ(property.get(), 2);
  EXPECT_EQ(other.get(), 2);
  EXPECT_FALSE(property.notifying());
}

TEST(BindProperty, UntypedAccess) {
  Property<std::int32_t> count(5);
  EXPECT_EQ(count.value(), Value{std::int32_t{5}});
  int calls = 0;
  Subscription s = count.onChanged([&] { ++calls; });
  EXPECT_TRUE(count.setValue(std::string("12")));
  EXPECT_EQ(count.get(), 12);
  EXPECT_TRUE(count.setValue(12.2f));  // rounds to the value it has: no notification
  // A value that can't be converted makes setValue return false and leaves the stored 12 alone, so
  // the single call counted below comes from the text "12".
  EXPECT_FALSE(count.setValue(std::string("twelve")));
  EXPECT_FALSE(count.setValue(Value{}));
  EXPECT_EQ(count.get(), 12);
  EXPECT_EQ(calls, 1);
}

TEST(BindProperty, SubscriptionAndPropertyMayDieInEitherOrder) {
  auto property = std::make_unique<Property<int>>(0);
  int calls = 0;
  std::optional<Subscription> early = property->subscribe([&](const int&) { ++calls; });
  Subscription late = property->subscribe([&](const int&) { ++calls; });
  early.reset();  // the subscription first
  property->set(1);
  EXPECT_EQ(calls, 1);

  auto handle = property->handle();
  property.reset();  // then the property, with a subscription still held
  // The handle doesn't keep the property alive: it reads null once the owner lets go.
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_FALSE(late.connected());
  late.reset();
}

TEST(BindProperty, ASubscriberMayDestroyThePropertyItHears) {
  auto property = std::make_unique<Property<std::string>>("a");
  std::vector<std::string> seen;
  Subscription killer = property->subscribe([&](const std::string& v) {
    seen.push_back(v);
    property.reset();
  });
  Subscription after = property->subscribe([&](const std::string& v) { seen.push_back("after " + v); });
  // The first callback frees the property while this set is still running, so set must return
  // cleanly and the second subscriber must not be called.
  property->set("b");
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
  EXPECT_EQ(property, nullptr);
}

}  // namespace
