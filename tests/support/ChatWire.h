#pragma once
// The chat replies and pushes as the server sends them (bodies after the reply id):
// entries of each channel, list replies, the sub-channel replies 1253 and 1273 with
// and without their trailing texts, the server messages of 1125, and link lines of
// every kind (replay code, shared fleet, shared colony layout, map cell, room).
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct ChatLine {
  std::string userId = "u1";
  std::string name = "Ann";
  std::uint8_t portrait = 2;
  std::int16_t titleSid = 1;
  std::int32_t leftTime = 30;
  std::string text = "hello";
  // Corps entries only.
  std::int16_t rankSid = 3;
};

inline Bytes& chatEntry(Bytes& b, const ChatLine& l, bool corps) {
  b.text(l.userId).text(l.name).u8(l.portrait).i16(l.titleSid).i32(l.leftTime).text(l.text);
  if (corps) b.i16(l.rankSid);
  return b;
}

// One push: 1252 and 3920 without the rank, 1120 with it.
inline Bytes chatPush(const ChatLine& l, bool corps = false) {
  Bytes b;
  return chatEntry(b, l, corps);
}

// 1146 (world, corps false) and 1119 (corps true): a count, then the entries.
inline Bytes chatList(const std::vector<ChatLine>& lines, bool corps) {
  Bytes b;
  b.u8(static_cast<std::uint8_t>(lines.size()));
  for (const ChatLine& l : lines) chatEntry(b, l, corps);
  return b;
}

// 1253: sub-channel, second number, an ignored int32, then the text when given.
inline Bytes channelViews(std::int32_t channel, std::int32_t second, const std::string* text) {
  Bytes b;
  b.i32(channel).i32(second).i32(77);
  if (text) b.text(*text);
  return b;
}

// 1273 on success: the pair and the text when given.
inline Bytes channelChanged(std::int32_t channel, std::int32_t second, const std::string* text) {
  Bytes b;
  b.b(true).i32(channel).i32(second);
  if (text) b.text(*text);
  return b;
}

// 1273 on failure.
inline Bytes channelRefused(const std::string& reason) {
  Bytes b;
  b.b(false).text(reason);
  return b;
}

// 1125: per record an ignored text, the label, an ignored int16 and byte.
inline Bytes serverMessages(const std::vector<std::string>& labels) {
  Bytes b;
  b.u8(static_cast<std::uint8_t>(labels.size()));
  for (const std::string& label : labels) b.text("icon").text(label).i16(4).u8(1);
  return b;
}

// Link lines as the server composes them.
inline std::string replayLine(std::int64_t code, const std::string& rest) { return "[" + std::to_string(code) + "]" + rest; }
inline std::string fleetLink() {
  return R"([url={"deployType":1,"playerName":"Ann","ships":<>}]Ann's formation[/url])";
}
inline std::string colonyLink() { return R"([url={"rank":2,"shipState":1}]my colony[/url])"; }
// A share link as the server posts it: the record's JSON with "[" and "]" as "<" and ">".
inline std::string shareLink(std::string json, const std::string& caption) {
  for (char& c : json) {
    if (c == '[') c = '<';
    if (c == ']') c = '>';
  }
  return "[url=" + json + "]" + caption + "[/url]";
}
inline std::string roomLink(const std::string& room, const std::string& host) {
  return R"(join [url={"roomid":")" + room + R"(","invitename":")" + host + R"("}]my room[/url])";
}

}  // namespace testing_support
