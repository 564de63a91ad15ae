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
struct CastListener {
  virtual ~CastListener() = default;
  virtual int heard() const { return 0; }
};

struct CastHull : plat::Behaviour {};
struct CastFrigate : CastHull {};
struct CastThrusters : plat::Behaviour {};
struct CastRadio : plat::Behaviour, CastListener {
  int heard() const override { return 7; }
};
struct CastPlain : plat::Component {};

// Every lookup is what the walk with dynamic_cast gives, whatever was asked before.
template <class T>
std::vector<T*> castEachComponent(const plat::GameObject& object) {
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
  CastRadio& radio = ship.AddComponent<CastRadio>();
  CastFrigate& frigate = ship.AddComponent<CastFrigate>();
  CastHull& hull = ship.AddComponent<CastHull>();
  ship.AddComponent<CastThrusters>();
  CastPlain& plain = ship.AddComponent<CastPlain>();

  for (int round = 0; round < 2; ++round) {  // the second round answers from the tables
    EXPECT_EQ(castEachComponent<CastHull>(ship), (std::vector<CastHull*>{nullptr, &frigate, &hull, nullptr, nullptr}));
    EXPECT_EQ(castEachComponent<CastFrigate>(ship), (std::vector<CastFrigate*>{nullptr, &frigate, nullptr, nullptr, nullptr}));
    std::vector<CastListener*> listeners = castEachComponent<CastListener>(ship);
    ASSERT_NE(listeners[0], nullptr);
    EXPECT_EQ(listeners[0], static_cast<CastListener*>(&radio));
    EXPECT_NE(static_cast<void*>(listeners[0]), static_cast<void*>(static_cast<plat::Component*>(&radio)));
    EXPECT_EQ(listeners[0]->heard(), 7);
    castEachComponent<plat::Behaviour>(ship);
    castEachComponent<CastThrusters>(ship);
    EXPECT_EQ(castEachComponent<plat::Component>(ship)[4], &plain);
  }
  EXPECT_EQ(plat::componentCast<CastHull>(nullptr), nullptr);

  EXPECT_EQ(ship.GetComponent<CastHull>(), &frigate);  // first in component order, derived or not
  EXPECT_EQ(ship.GetComponent<CastListener>(), &radio);
  EXPECT_EQ(ship.GetComponents<CastHull>(), (std::vector<CastHull*>{&frigate, &hull}));

  // Another thread keeps tables of its own and reaches the same answers.
  std::vector<CastHull*> fromWorker;
  std::thread worker([&] { fromWorker = ship.GetComponents<CastHull>(); });
  worker.join();
  EXPECT_EQ(fromWorker, (std::vector<CastHull*>{&frigate, &hull}));
}

// A behaviour that changes its object's components in the middle of the fixed step and
// looks them up at once.
struct CastRefitter : plat::Behaviour {
  std::vector<CastHull*> seen;
  CastHull* added = nullptr;
  void FixedUpdate() override {
    plat::GameObject& object = gameObject();
    seen.push_back(object.GetComponent<CastHull>());
    if (!added) {
      added = &object.AddComponent<CastFrigate>();
      seen.push_back(object.GetComponent<CastHull>());
      return;
    }
    plat::Destroy(*added);
    seen.push_back(object.GetComponent<CastHull>());
  }
};

TEST(ComponentCast, LookupsFollowComponentsAddedAndDestroyedDuringAStep) {
  Harness h;
  plat::GameObject& ship = h.engine().CreateObject("ship");
  CastRefitter& refitter = ship.AddComponent<CastRefitter>();
  h.fixedSteps(1);
  ASSERT_NE(refitter.added, nullptr);
  EXPECT_EQ(refitter.seen, (std::vector<CastHull*>{nullptr, refitter.added}));

  // Marked for destruction: skipped at once, though still in the list until the step ends.
  refitter.seen.clear();
  CastHull* frigate = refitter.added;
  h.fixedSteps(1);
  EXPECT_EQ(refitter.seen, (std::vector<CastHull*>{frigate, nullptr}));
  EXPECT_EQ(ship.componentCount(), 1u);

  // A base added after the derived one was removed, and the derived one again before it.
  CastHull& hull = ship.AddComponent<CastHull>();
  EXPECT_EQ(ship.GetComponent<CastHull>(), &hull);
  EXPECT_EQ(ship.GetComponent<CastFrigate>(), nullptr);
  CastFrigate& second = ship.AddComponent<CastFrigate>();
  EXPECT_EQ(ship.GetComponent<CastHull>(), &hull);
  EXPECT_EQ(ship.GetComponent<CastFrigate>(), &second);
  plat::DestroyImmediate(hull);
  EXPECT_EQ(ship.GetComponent<CastHull>(), &second);
  EXPECT_EQ(ship.GetComponentInParent<CastFrigate>(), &second);
  plat::GameObject& child = h.engine().CreateObject("child", &ship);
  EXPECT_EQ(child.GetComponentInParent<CastHull>(), &second);
  EXPECT_EQ(ship.GetComponentsInChildren<CastHull>(), (std::vector<CastHull*>{&second}));
}

// More dynamic classes than a table holds: the overflow is answered by dynamic_cast.
struct CastMarker {
  virtual ~CastMarker() = default;
};
template <int N>
struct CastNumbered : plat::Component {};
template <int N>
struct CastMarkedNumbered : plat::Component, CastMarker {};

template <int... N>
std::vector<CastMarker*> addManyCastClasses(plat::GameObject& object, std::integer_sequence<int, N...>) {
  std::vector<CastMarker*> expected;
  auto add = [&](auto tag) {
    constexpr int n = decltype(tag)::value;
    if constexpr (n % 3 == 0) {
      expected.push_back(&object.AddComponent<CastMarkedNumbered<n>>());
    } else {
      object.AddComponent<CastNumbered<n>>();
      expected.push_back(nullptr);
    }
  };
  (add(std::integral_constant<int, N>{}), ...);
  return expected;
}

TEST(ComponentCast, MoreClassesThanTheTableHoldsStillCastExactly) {
  Harness h;
  plat::GameObject& crowd = h.engine().CreateObject("crowd");
  std::vector<CastMarker*> expected = addManyCastClasses(crowd, std::make_integer_sequence<int, 100>{});
  EXPECT_EQ(castEachComponent<CastMarker>(crowd), expected);
  EXPECT_EQ(castEachComponent<CastMarker>(crowd), expected);
  EXPECT_EQ(crowd.GetComponents<CastMarker>().size(), 34u);
}

}  // namespace
