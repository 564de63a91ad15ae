#include "net/pump/Heartbeat.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Net::Heartbeat;
using Step = Heartbeat::Step;

struct DueCase {
  float now;
  bool isPing;
  const char* scene;
  bool waitingShown;
  Step expected;
};

TEST(Heartbeat, WhatIsDueBySceneAndAnswer) {
  const DueCase cases[] = {
      {30.0f, false, "universe", false, Step::None},  // not yet past the period
      {30.1f, false, "universe", false, Step::Send},
      {30.1f, true, "universe", false, Step::ShowDropLine},
      {30.1f, true, "universe", true, Step::None},  // the screen already shows
      {30.1f, true, "login", false, Step::Send},    // login sends whether answered or not
      {30.1f, true, "login", true, Step::Send},
      {30.1f, true, "battle", false, Step::None},
      {30.1f, false, "battle", false, Step::Send},
  };
  for (const DueCase& c : cases) {
    Heartbeat beat;
    beat.isPing = c.isPing;
    EXPECT_EQ(beat.due(c.now, c.scene, c.waitingShown), c.expected)
        << c.now << " " << c.isPing << " " << c.scene << " " << c.waitingShown;
  }
}

TEST(Heartbeat, AnAnswerRestartsThePeriodFromTheAnswer) {
  Heartbeat beat;
  beat.markSent(30.1f);
  EXPECT_TRUE(beat.isPing);
  EXPECT_FLOAT_EQ(beat.realPingTime, 30.1f);
  beat.reset(30.3f);
  EXPECT_FALSE(beat.isPing);
  EXPECT_EQ(beat.due(60.2f, "universe", false), Step::None);
  EXPECT_EQ(beat.due(60.4f, "universe", false), Step::Send);
  EXPECT_FLOAT_EQ(beat.realPingTime, 30.1f);
}

TEST(Heartbeat, TheRequestIsTheBareMainId) {
  const auto bytes = Corvane::Net::heartbeatPayload().byteArry();
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xB9, 0x0B}));
}

}  // namespace
