#include "net/telemetry/TelemetryRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "proto/Write.h"

namespace {

using namespace Corvane::Net;
using plat::LogLevel;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TelemetryRecords, ContentIsCutPastLimitInUtf16Units) {
  const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
  const std::pair<std::string, std::string> cases[] = {
      {repeat("a", 1024), repeat("a", 1024)},
      {repeat("a", 1025), repeat("a", 1000)},
      {repeat("\xC3\xA9", 1025), repeat("\xC3\xA9", 1000)},
      {repeat(smile, 512), repeat(smile, 512)},             // 1024 units, whole
      {repeat("a", 999) + smile + repeat("a", 100), repeat("a", 999)},  // the pair is not split
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},                    // ill-formed bytes repaired
  };
  for (const auto& [text, content] : cases) EXPECT_EQ(clippedContent(text), content) << text.size();
}

TEST(TelemetryRecords, LevelsMapToMessageTypes) {
  const std::pair<LogLevel, Proto::ClientError::errorType> cases[] = {
      {LogLevel::Error, Proto::ClientError::error1},       {LogLevel::Assert, Proto::ClientError::assert1},
      {LogLevel::Warning, Proto::ClientError::warning1},   {LogLevel::Log, Proto::ClientError::error1},
      {LogLevel::Exception, Proto::ClientError::exception1},
  };
  for (const auto& [level, type] : cases) EXPECT_EQ(msgTypeOf(level), type);
}

TEST(TelemetryRecords, ErrorRecordNamesThePlayerOrNull) {
  ReportIdentity who{{"id", "Pixel", "P7", "Handheld", 512}, std::nullopt, "Android", "Google", "1.0"};
  EXPECT_EQ(clientErrorRecord("", "", LogLevel::Error, who).device_name(), "Pixel,username:null,平台:Android,渠道:Google");
  who.player = PlayerIdentity{"u1", ""};
  EXPECT_EQ(clientErrorRecord("", "", LogLevel::Error, who).device_name(), "Pixel,username:null,平台:Android,渠道:Google");
  who.player = PlayerIdentity{"u1", "Kes"};
  const Proto::ClientError report = clientErrorRecord("", "", LogLevel::Error, who);
  EXPECT_EQ(report.device_name(), "Pixel,username:Kes,平台:Android,渠道:Google");
  // An error kind and empty texts leave the first three fields off the wire.
  const std::string bytes = Proto::serialize(report);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes[0], (4 << 3) | 2);
}

TEST(TelemetryRecords, TouchAndPingWarningRecords) {
  const ReportIdentity who{{"id", "Pixel", "P7", "Handheld", 512}, PlayerIdentity{"u1", "Kes"}, "Android", "G", "1.0"};
  const Proto::TouchEvent noFinger = touchEventRecord(3006, 27, std::nullopt, 3.5f, who);
  const std::string bytes = Proto::serialize(noFinger);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\xBE\x17\x10", 4));  // protocol 3006, then port
  EXPECT_EQ(bytes[4], 27);
  EXPECT_EQ(bytes[5], (6 << 3) | 5);  // no x, y or z: time comes next

  std::deque<std::int32_t> delays{120, 80, 999};
  for (int i = 0; i < 7; ++i) delays.push_back(150);
  const Proto::TouchEvent warning = pingWarningRecord(delays, 3.5f, who);
  EXPECT_EQ(warning.device_name(), "120,80,999,150,150,150,150,150,150,150,");
  EXPECT_EQ(warning.protocol(), 0);
  EXPECT_EQ(warning.playername(), "u1");
  EXPECT_EQ(warning.rolename(), "Kes");
  EXPECT_EQ(warning.version(), "1.0");
}

TEST(TelemetryRecords, PingInfoOverTheSamples) {
  const auto info = pingInfoRecord({0.5f, 0.25f, 1.0f}, "203.0.113.7", "127.0.0.1:9000:");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ip(), "203.0.113.7");
  EXPECT_EQ(info->pingtimes(), 3);
  EXPECT_EQ(info->maxdelay(), 1.0f);
  EXPECT_EQ(info->mindelay(), 0.25f);
  EXPECT_EQ(info->averdelay(), 1.75f / 3.0f);
  EXPECT_FALSE(pingInfoRecord({}, "203.0.113.7", ":"));  // no 0/0 on the wire
}

TEST(TelemetryRecords, PurchaseTextNeedsSixPieces) {
  struct Case {
    const char* text;
    bool made;
    const char* currency;
  };
  const Case cases[] = {
      {"a,b,c,d,e,f", true, "fe"}, {"a,b,c,d,e,f,g", true, "fe"}, {",,,,,", true, ""},
      {"a,b,c,d,e", false, ""},    {"", false, ""},
  };
  for (const Case& c : cases) {
    const auto info = appsFlyerRecord(c.text);
    ASSERT_EQ(info.has_value(), c.made) << c.text;
    if (info) {
      EXPECT_EQ(info->currencyinfo(), c.currency);
    }
  }
  const auto info = appsFlyerRecord("a,b,c,d,e,f");
  EXPECT_EQ(info->rolename(), "a");
  EXPECT_EQ(info->goodname(), "b");
  EXPECT_EQ(info->rmbprice(), "c");
}

TEST(TelemetryRecords, TaggedDatagramPutsTheTagFirst) {
  Proto::AppsFlyerInfo info;
  info.set_rolename("a");
  const std::string body = Proto::serialize(info);
  EXPECT_EQ(taggedDatagram(kAppsFlyerInfoTag, info), std::string("\x02\x00\x00\x00", 4) + body);
  EXPECT_EQ(taggedDatagram(kPingInfoTag, Proto::PingInfo()), std::string("\x01\x00\x00\x00", 4));
}

TEST(TelemetryRecords, VersionIsAfterTheEqualsOfTheFourthLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb\nc\nversion=1.2.3\r\nmore", "1.2.3"},
      {"a\r\nb\r\nc\r\nversion=2.0\r\n", "2.0"},
      {"a\nb\nc\nv=1=2", "1"},
      {"a\nb\nc\nno-equals", ""},
      {"a\nb\nc", ""},
      {"", ""},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(versionFromAsset(text), version) << text;
}

}  // namespace
