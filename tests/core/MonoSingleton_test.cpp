#include "core/MonoSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

std::vector<std::string> calls;

class Station : public MonoSingleton<Station> {
 public:
  void Init() override { calls.push_back("Init " + gameObject().name()); }
  void Release() override { calls.push_back("Release"); }
  void OnEnable() override { calls.push_back("OnEnable " + gameObject().name()); }
  void Start() override { calls.push_back("Start " + gameObject().name()); }
};

class Marker : public plat::Behaviour {};

TEST(MonoSingletonTest, ALaterCopyRemovesOnlyItselfWithoutInit) {
  calls.clear();
  testing_support::Harness h;
  plat::GameObject& first = h.engine().CreateObject("first");
  Station& instance = first.AddComponent<Station>();
  plat::GameObject& second = h.engine().CreateObject("second");
  second.AddComponent<Marker>();
  second.AddComponent<Station>();
  h.frames(1);

  EXPECT_EQ(Station::Instance(), &instance);
  EXPECT_EQ(calls, (std::vector<std::string>{"Init first", "OnEnable first", "Start first"}));
  EXPECT_EQ(second.GetComponent<Station>(), nullptr);
  EXPECT_NE(second.GetComponent<Marker>(), nullptr);
  EXPECT_FALSE(second.destroying());
}

TEST(MonoSingletonTest, ADestroyedInstanceCountsAsAbsentAndTheNextCopyInitialisesAnew) {
  calls.clear();
  testing_support::Harness h;
  plat::GameObject& first = h.engine().CreateObject("first");
  first.AddComponent<Station>();
  h.frames(1);
  plat::Destroy(first);
  EXPECT_EQ(Station::Instance(), nullptr);  // already while its destruction is pending
  h.frames(1);
  EXPECT_EQ(Station::Instance(), nullptr);

  Station& next = h.engine().CreateObject("next").AddComponent<Station>();
  EXPECT_EQ(Station::Instance(), &next);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Init next"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Release"), 0);
}

TEST(MonoSingletonTest, AnInstanceOfAnEarlierEngineIsGone) {
  calls.clear();
  {
    testing_support::Harness h;
    h.engine().CreateObject("old").AddComponent<Station>();
  }
  EXPECT_EQ(Station::Instance(), nullptr);
  testing_support::Harness h;
  Station& fresh = h.engine().CreateObject("fresh").AddComponent<Station>();
  EXPECT_EQ(Station::Instance(), &fresh);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Release"), 0);
}

}  // namespace
