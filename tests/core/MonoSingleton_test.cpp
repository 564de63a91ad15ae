/*
 * Drives a component singleton through a real engine harness and checks which copy Instance()
 * answers with and which callbacks run. Station writes its callbacks, most with their object's
 * name, into one process-wide list, so a single comparison covers both order and object. The list
 * outlives a test, so each test clears it before building its harness.
 */
#include "core/MonoSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

std::vector<std::string> singletonCalls;

class Station : public MonoSingleton<Station> {
 public:
  void Init() override { singletonCalls.push_back("Init " + gameObject().name()); }
  void Release() override { singletonCalls.push_back("Release"); }
  void OnEnable() override { singletonCalls.push_back("OnEnable " + gameObject().name()); }
  void Start() override { singletonCalls.push_back("Start " + gameObject().name()); }
};

// Sits beside the surplus Station to show that the rest of its object is left alone.
class Marker : public plat::Behaviour {};

TEST(MonoSingletonTest, ALaterCopyRemovesOnlyItselfWithoutInit) {
  singletonCalls.clear();
  testing_support::Harness h;
  plat::GameObject& first = h.engine().CreateObject("first");
  Station& instance = first.AddComponent<Station>();
  plat::GameObject& second = h.engine().CreateObject("second");
  second.AddComponent<Marker>();
  second.AddComponent<Station>();
  h.frames(1);

  // The surplus copy added nothing to the list: not even OnEnable ran on it.
  EXPECT_EQ(Station::Instance(), &instance);
  EXPECT_EQ(singletonCalls, (std::vector<std::string>{"Init first", "OnEnable first", "Start first"}));
  EXPECT_EQ(second.GetComponent<Station>(), nullptr);
  EXPECT_NE(second.GetComponent<Marker>(), nullptr);
  EXPECT_FALSE(second.destroying());
}

TEST(MonoSingletonTest, ADestroyedInstanceCountsAsAbsentAndTheNextCopyInitialisesAnew) {
  singletonCalls.clear();
  testing_support::Harness h;
  plat::GameObject& first = h.engine().CreateObject("first");
  first.AddComponent<Station>();
  h.frames(1);
  plat::Destroy(first);
  EXPECT_EQ(Station::Instance(), nullptr);  // already while its destruction is pending
  h.frames(1);
  EXPECT_EQ(Station::Instance(), nullptr);

  // No frame runs after this, so Init and the new Instance() must both be in place when
  // AddComponent returns.
  Station& next = h.engine().CreateObject("next").AddComponent<Station>();
  EXPECT_EQ(Station::Instance(), &next);
  EXPECT_EQ(std::count(singletonCalls.begin(), singletonCalls.end(), "Init next"), 1);
  EXPECT_EQ(std::count(singletonCalls.begin(), singletonCalls.end(), "Release"), 0);
}

TEST(MonoSingletonTest, AnInstanceOfAnEarlierEngineIsGone) {
  singletonCalls.clear();
  {
    // The inner scope ends this engine while its Station is still alive, so the next check runs
    // with no engine at all.
    testing_support::Harness h;
    h.engine().CreateObject("old").AddComponent<Station>();
  }
  EXPECT_EQ(Station::Instance(), nullptr);
  testing_support::Harness h;
  Station& fresh = h.engine().CreateObject("fresh").AddComponent<Station>();
  EXPECT_EQ(Station::Instance(), &fresh);
  EXPECT_EQ(std::count(singletonCalls.begin(), singletonCalls.end(), "Release"), 0);
}

}  // namespace
