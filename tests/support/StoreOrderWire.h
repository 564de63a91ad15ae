#pragma once
// Bodies of the real-money order and grant replies (after the reply id), written
// as the game server writes them. Header-only.
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "tests/support/BlueprintWire.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

// The head every grant starts with.
struct GrantWire {
  std::string id = "order-1";
  std::int16_t sid = 2001;
  std::int32_t price = 600;
  std::uint8_t payType = 2;
  bool success = true;
};

inline Bytes grantHead(const GrantWire& g) {
  Bytes b;
  b.text(g.id).i16(g.sid).i32(g.price).u8(g.payType).b(g.success);
  return b;
}

// 1011: success with coin, currency and local price; failure with a text.
inline Bytes coinGrant(const GrantWire& g, std::int32_t coin = 500, const std::string& tail = "CNY") {
  Bytes b = grantHead(g);
  if (g.success) {
    b.i32(coin).text(tail).text("6.00 yuan");
  } else {
    b.text(tail);
  }
  return b;
}

// 1188: worker total, free workers, coin, currency, local price.
inline Bytes workerGrant(const GrantWire& g, std::int8_t total, std::int8_t free, std::int32_t coin) {
  Bytes b = grantHead(g);
  if (g.success) {
    b.i8(total).i8(free).i32(coin).text("CNY").text("6.00 yuan");
  } else {
    b.text("refused");
  }
  return b;
}

// 2056: the currency or the failure text; on success the local price.
inline Bytes monthCardGrant(const GrantWire& g) {
  Bytes b = grantHead(g);
  b.text(g.success ? "CNY" : "refused");
  if (g.success) b.text("6.00 yuan");
  return b;
}

struct BoughtItemWire {
  std::int16_t sid = 0;
  std::int32_t count = 0;
};

// 2057: coin, the items, currency, local price.
inline Bytes buffBoxGrant(const GrantWire& g, std::int32_t coin, const std::vector<BoughtItemWire>& items) {
  Bytes b = grantHead(g);
  if (!g.success) {
    b.text("refused");
    return b;
  }
  b.i32(coin).i16(static_cast<std::int16_t>(items.size()));
  for (const BoughtItemWire& item : items) b.i16(item.sid).i32(0).i32(item.count);
  b.text("CNY").text("6.00 yuan");
  return b;
}

struct GiftWire {
  std::int32_t coin = 100, metal = 200, crystal = 300, mineral = 400, military = 50, darkMatter = 7;
  std::vector<FortEntry> forts;
  std::vector<GuardEntry> guards;
  std::vector<BlueprintRecord> blueprints;
};

// 1292: report flag, head, the gift contents (no props or gears) or a text, then the report texts.
inline Bytes giftGrant(bool report, const GrantWire& g, const GiftWire& gift = {}) {
  Bytes b;
  b.b(report).append(grantHead(g).data());
  if (g.success) {
    b.i32(gift.coin).i32(gift.metal).i32(gift.crystal).i32(gift.mineral).i32(gift.military).i32(gift.darkMatter);
    b.i16(0).i16(0).i16(static_cast<std::int16_t>(gift.forts.size()));
    writeForts(b, gift.forts);
    b.i16(static_cast<std::int16_t>(gift.guards.size()));
    writeGuards(b, gift.guards);
    blueprintList(b, gift.blueprints);
  } else {
    b.text("refused");
  }
  if (report) b.text("CNY").text("6.00 yuan");
  return b;
}

// 2053 and 2067: success with parameters and an order id, or a failure text.
inline Bytes orderCreated(bool success, const std::string& first, const std::string& orderId = {}) {
  Bytes b;
  b.b(success).text(first);
  if (success) b.text(orderId);
  return b;
}

// An int32 size, then the message (the sized protobuf bodies).
inline Bytes sizedMessage(const google::protobuf::MessageLite& message) {
  const std::string bytes = message.SerializeAsString();
  Bytes b;
  b.i32(static_cast<std::int32_t>(bytes.size()));
  b.append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return b;
}

}  // namespace testing_support
