#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/net/pump/PumpRig.h"

namespace {

using pump_test::PumpRig;

class FakeProbe final : public Corvane::Net::EchoProbe {
 public:
  bool isDone() const override { return done; }
  std::int32_t roundTripMs() const override { return 42; }
  bool done = false;
};

struct ProbeRig {
  explicit ProbeRig(std::vector<std::string> addresses) {
    auto& hooks = rig.client->hooks();
    hooks.login.gameServerURLs = [addresses] { return addresses; };
    hooks.login.setNetworkDelay = [this](std::int32_t ms) { delays.push_back(ms); };
    hooks.startEchoProbe = [this](const std::string& address) {
      probed.push_back(address);
      return probe;
    };
  }
  PumpRig rig;
  std::shared_ptr<FakeProbe> probe = std::make_shared<FakeProbe>();
  std::vector<std::string> probed;
  std::vector<std::int32_t> delays;
};

TEST(NetDelayProbe, StoresTheRoundTripOfTheFirstAddressOnceAnswered) {
  ProbeRig p({"10.0.0.1", "10.0.0.2"});
  p.rig.client->StartCheckNetState();
  p.rig.h.advance(2.5f);
  EXPECT_TRUE(p.delays.empty());
  p.probe->done = true;
  p.rig.h.advance(1.0f);
  EXPECT_EQ(p.probed, std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(p.delays, std::vector<std::int32_t>{42});
}

TEST(NetDelayProbe, GivesUpAfterEightSecondsAndARestartStopsTheRunningProbe) {
  ProbeRig p({"10.0.0.1"});
  p.rig.client->StartCheckNetState();
  p.rig.h.advance(7.9f);
  EXPECT_TRUE(p.delays.empty());
  p.rig.h.advance(0.2f);
  EXPECT_EQ(p.delays, std::vector<std::int32_t>{-1});

  p.rig.client->StartCheckNetState();
  p.rig.h.advance(3.0f);
  p.rig.client->StartCheckNetState();
  p.rig.h.advance(8.1f);
  EXPECT_EQ(p.delays, (std::vector<std::int32_t>{-1, -1}));
  EXPECT_EQ(p.probed.size(), 3u);
}

TEST(NetDelayProbe, WithoutAddressesNothingIsProbed) {
  ProbeRig p({});
  p.rig.client->StartCheckNetState();
  p.rig.h.advance(9.0f);
  EXPECT_TRUE(p.probed.empty());
  EXPECT_TRUE(p.delays.empty());
}

}  // namespace
