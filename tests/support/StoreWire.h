#pragma once
// The store's wire in tests: a goods row as the store state reply carries it,
// the whole store state body (1293), and the goods row id of the store's
// purchase requests read back from what was sent or what a server received.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/Object.pb.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct GoodsWire {
  std::int16_t sid = 0;
  std::int8_t couldBuyCount = -1;
  bool isNew = false;
  std::optional<std::int32_t> remainTime;
  std::string name;
  std::int8_t type = 0;
  std::int8_t subType = 0;
  std::string path;
  std::int8_t bg = 0;
  std::string tip;
  std::int32_t sortId = 0;
  std::string directSid;
  std::int32_t costValue = 0;
  std::int32_t meritValue = 0;
  float buyValue = 0;
  std::int32_t getCoin = 0;
  std::string gearId;
  std::int8_t multiple = 0;
  std::uint8_t discount = 0;
  std::string productIdStr;
  std::int32_t free = 0;
};

// A goods row of a tab (type) and kind (sub type) in its sort place.
inline GoodsWire goodsOf(std::int16_t sid, const char* name, std::int8_t type, std::int8_t subType, std::int32_t sortId) {
  GoodsWire g;
  g.sid = sid;
  g.name = name;
  g.type = type;
  g.subType = subType;
  g.sortId = sortId;
  return g;
}

// The goods row id of a store or order request as the server sees it (after its main
// and sub ids); 0 when shorter.
inline std::int16_t requestedRow(const ServerRequest& request) {
  if (request.payload.size() < 5) return 0;
  return static_cast<std::int16_t>(request.payload[3] | (request.payload[4] << 8));
}

// The row id, then the row's 22 fields.
inline Bytes& goodsRow(Bytes& b, const GoodsWire& g) {
  b.i16(g.sid).i8(g.couldBuyCount).i32(0).b(g.isNew).b(g.remainTime.has_value());
  if (g.remainTime) b.i32(*g.remainTime);
  b.text(g.name).i8(g.type).i8(g.subType).text(g.path).i8(g.bg).text(g.tip).i32(g.sortId).text(g.directSid);
  b.i32(g.costValue).i32(g.meritValue).f32(g.buyValue).i32(g.getCoin).text(g.gearId).i8(g.multiple).u8(g.discount);
  return b.text(g.productIdStr).i32(g.free);
}

// A protobuf message with its int32 size before it.
inline Bytes& sizedMessage(Bytes& b, const google::protobuf::MessageLite& message) {
  const std::string bytes = message.SerializeAsString();
  b.i32(static_cast<std::int32_t>(bytes.size()));
  return b.append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The store state body: the rows, the box sums (quality, sum) and the goods infos.
inline Bytes shopRefresh(const std::vector<GoodsWire>& rows,
                         const std::vector<std::pair<std::uint8_t, std::int32_t>>& boxSums = {},
                         const Proto::GoodsInfoList& infos = {}) {
  Bytes b;
  b.u8(static_cast<std::uint8_t>(rows.size()));
  for (const GoodsWire& g : rows) goodsRow(b, g);
  b.u8(static_cast<std::uint8_t>(boxSums.size()));
  for (const auto& [quality, sum] : boxSums) b.u8(quality).i32(sum);
  return sizedMessage(b, infos);
}

// The goods row id at the start of a store purchase request's body; none when it is shorter.
inline std::optional<std::int16_t> requestedGoods(const RecordedRequest* r) {
  if (!r || r->body.size() < 2) return std::nullopt;
  return static_cast<std::int16_t>(r->body[0] | (r->body[1] << 8));
}

}  // namespace testing_support
