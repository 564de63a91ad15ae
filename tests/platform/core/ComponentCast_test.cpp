#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

// A polymorphic interface beside Behaviour, so a cast to it moves the address.
struct Listener {
  virtual ~Listener() = default;
  virtual int heard() const { return 0; }
};

struct Hull : plat::Behaviour {};
struct Frigate : Hull {};
struct Thrusters : plat::Behaviour {};
struct Radio : plat::Behaviour, Listener {
  int heard() const override { return 7; }
};
struct Plain : plat::Component {};

// Every lookup is what the walk with dynamic_cast gives, whatever was asked before.
template <class T>
std::vector<T*> castEach(const plat::GameObject& object) {
  std::vector<T*> found;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    plat::Component* component = object.GetComponentAt(i);
    EXPECT_EQ(plat::componentCast<T>(component), dynamic_cast<T*>(component)) << i;
    found.push_back(plat::componentCast<T>(component));
  }
  return found;
}

TEST(ComponentCast, GivesWhatDynamicCastGivesForBasesDerivedAndSideClasses) {
  Harness h;
  plat::GameObject& ship = h.engine().CreateObject("ship");
  Radio& radio = ship.AddComponent<Radio>();
  Frigate& frigate = ship.AddComponent<Frigate>();
  Hull& hull = ship.AddComponent<Hull>();
  ship.AddComponent<Thrusters>();
  Plain& plain = ship.AddComponent<Plain>();

  for (int round = 0; round < 2; ++round) {  // the second round answers from the tables
    EXPECT_EQ(castEach<Hull>(ship), (std::vector<Hull*>{nullptr, &frigate, &hull, nullptr, nullptr}));
    EXPECT_EQ(castEach<Frigate>(ship), (std::vector<Frigate*>{nullptr, &frigate, nullptr, nullptr, nullptr}));
    std::vector<Listener*> listeners = castEach<Listener>(ship);
    ASSERT_NE(listeners[0], nullptr);
    EXPECT_EQ(listeners[0], static_cast<Listener*>(&radio));
    EXPECT_NE(static_cast<void*>(listeners[0]), static_cast<void*>(static_cast<plat::Component*>(&radio)));
    EXPECT_EQ(listeners[0]->heard(), 7);
    castEach<plat::Behaviour>(ship);
    castEach<Thrusters>(ship);
    EXPECT_EQ(castEach<plat::Component>(ship)[4], &plain);
  }
  EXPECT_EQ(plat::componentCast<Hull>(nullptr), nullptr);

  EXPECT_EQ(ship.GetComponent<Hull>(), &frigate);  // first in component order, derived or not
  EXPECT_EQ(ship.GetComponent<Listener>(), &radio);
  EXPECT_EQ(ship.GetComponents<Hull>(), (std::vector<Hull*>{&frigate, &hull}));

  // Another thread keeps tables of its own and reaches the same answers.
  std::vector<Hull*> fromWorker;
  std::thread worker([&] { fromWorker = ship.GetComponents<Hull>(); });
  worker.join();
  EXPECT_EQ(fromWorker, (std::vector<Hull*>{&frigate, &hull}));
}

// A behaviour that changes its object's components in the middle of the fixed step and
// looks them up at once.
struct Refitter : plat::Behaviour {
  std::vector<Hull*> seen;
  Hull* added = nullptr;
  void FixedUpdate() override {
    plat::GameObject& object = gameObject();
    seen.push_back(object.GetComponent<Hull>());
    if (!added) {
      added = &object.AddComponent<Frigate>();
      seen.push_back(object.GetComponent<Hull>());
      return;
    }
    plat::Destroy(*added);
    seen.push_back(object.GetComponent<Hull>());
  }
};

TEST(ComponentCast, LookupsFollowComponentsAddedAndDestroyedDuringAStep) {
  Harness h;
  plat::GameObject& ship = h.engine().CreateObject("ship");
  Refitter& refitter = ship.AddComponent<Refitter>();
  h.fixedSteps(1);
  ASSERT_NE(refitter.added, nullptr);
  EXPECT_EQ(refitter.seen, (std::vector<Hull*>{nullptr, refitter.added}));

  // Marked for destruction: skipped at once, though still in the list until the step ends.
  refitter.seen.clear();
  Hull* frigate = refitter.added;
  h.fixedSteps(1);
  EXPECT_EQ(refitter.seen, (std::vector<Hull*>{frigate, nullptr}));
  EXPECT_EQ(ship.componentCount(), 1u);

  // A base added after the derived one was removed, and the derived one again before it.
  Hull& hull = ship.AddComponent<Hull>();
  EXPECT_EQ(ship.GetComponent<Hull>(), &hull);
  EXPECT_EQ(ship.GetComponent<Frigate>(), nullptr);
  Frigate& second = ship.AddComponent<Frigate>();
  EXPECT_EQ(ship.GetComponent<Hull>(), &hull);
  EXPECT_EQ(ship.GetComponent<Frigate>(), &second);
  plat::DestroyImmediate(hull);
  EXPECT_EQ(ship.GetComponent<Hull>(), &second);
  EXPECT_EQ(ship.GetComponentInParent<Frigate>(), &second);
  plat::GameObject& child = h.engine().CreateObject("child", &ship);
  EXPECT_EQ(child.GetComponentInParent<Hull>(), &second);
  EXPECT_EQ(ship.GetComponentsInChildren<Hull>(), (std::vector<Hull*>{&second}));
}

// More dynamic classes than a table holds: the overflow is answered by dynamic_cast.
struct Marker {
  virtual ~Marker() = default;
};
template <int N>
struct Numbered : plat::Component {};
template <int N>
struct MarkedNumbered : plat::Component, Marker {};

template <int... N>
std::vector<Marker*> addMany(plat::GameObject& object, std::integer_sequence<int, N...>) {
  std::vector<Marker*> expected;
  auto add = [&](auto tag) {
    constexpr int n = decltype(tag)::value;
    if constexpr (n % 3 == 0) {
      expected.push_back(&object.AddComponent<MarkedNumbered<n>>());
    } else {
      object.AddComponent<Numbered<n>>();
      expected.push_back(nullptr);
    }
  };
  (add(std::integral_constant<int, N>{}), ...);
  return expected;
}

TEST(ComponentCast, MoreClassesThanTheTableHoldsStillCastExactly) {
  Harness h;
  plat::GameObject& crowd = h.engine().CreateObject("crowd");
  std::vector<Marker*> expected = addMany(crowd, std::make_integer_sequence<int, 100>{});
  EXPECT_EQ(castEach<Marker>(crowd), expected);
  EXPECT_EQ(castEach<Marker>(crowd), expected);
  EXPECT_EQ(crowd.GetComponents<Marker>().size(), 34u);
}

}  // namespace
