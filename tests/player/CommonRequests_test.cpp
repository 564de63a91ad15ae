/*
 * Runs the request builders of CommonRequests against a callback that records what it is handed
 * instead of sending it. Each recorded send is compared whole, payload and ids, with bytes built
 * independently by head() or written out as hex. A builder that changes its field order, a field
 * width or the ids it passes fails here.
 */
#include "player/CommonRequests.h"

#include <gtest/gtest.h>

#include "tests/support/HexBytes.h"

namespace {

using Corvane::Net::ByteBuffer;

// The two ids are the ones handed to the callback beside the payload, not the ones inside it. For
// several requests they are 0 and 0 although the payload still starts with its real ids.
struct Sent {
  std::vector<std::uint8_t> bytes;
  std::int16_t mainId;
  std::int32_t subId;
  bool operator==(const Sent&) const = default;
};

// Builds the expected payload: a two-byte main id, a one-byte sub id, then whatever body writes.
// An empty body is skipped, as calling an empty std::function would throw.
std::vector<std::uint8_t> head(std::int16_t mainId, std::uint8_t subId, const std::function<void(ByteBuffer&)>& body = {}) {
  ByteBuffer b;
  b.writeShort(mainId);
  b.writeByte_(subId);
  if (body) body(b);
  return b.byteArry();
}

TEST(CommonRequests, BodiesAndWatchedIds) {
  std::vector<Sent> sent;
  CommonRequests requests([&](ByteBuffer& p, std::int16_t m, std::int32_t s) { sent.push_back({p.byteArry(), m, s}); });
  struct Case {
    const char* name;
    std::function<void()> call;
    Sent expected;
  };
  const std::vector<Case> cases = {
      {"read mail", [&] { requests.SendReadMail(5); }, {head(3005, 1, [](ByteBuffer& b) { b.writeInt(5); }), 3005, 1}},
      {"delete mail", [&] { requests.SendDeleteMail(5); }, {head(3005, 2, [](ByteBuffer& b) { b.writeInt(5); }), 0, 0}},
      {"one-button read", [&] { requests.SendEmailOneBtnRead(2); },
       {head(3005, 9, [](ByteBuffer& b) { b.writeInt(2); }), 0, 0}},
      {"proofreading", [&] { requests.ProofreadingResources(); }, {head(3010, 18), 0, 0}},
      {"level sync", [&] { requests.SendUpgradeMsg(4, 6); },
       {head(3015, 9, [](ByteBuffer& b) { b.writeShort(4), b.writeShort(6); }), 0, 0}},
      {"report", [&] { requests.ReportOther("u1", 4, 2, "W9"); },
       {head(3015, 14, [](ByteBuffer& b) { b.writeUTF("u1"), b.writeByte(4), b.writeInt(2), b.writeUTF("W9"); }), 3015, 14}},
      {"complaint", [&] { requests.SendQLMVomit(7, "slow"); },
       {head(3015, 15, [](ByteBuffer& b) { b.writeShort(7), b.writeUTF("slow"); }), 0, 0}},
      {"rating", [&] { requests.SendQLMEvalute(2, 7); },
       {head(3016, 10, [](ByteBuffer& b) { b.writeByte_(2), b.writeShort(7); }), 0, 0}},
      {"share time", [&] { requests.SendRfreshShareTime(); }, {head(3020, 5), 0, 0}},
      {"share success", [&] { requests.SendShareSuccess(); }, {head(3044, 1), 3044, 1}},
  };
  for (const auto& c : cases) {
    sent.clear();
    c.call();
    // Comparing with a one-element list also catches a call that sends nothing or sends twice.
    EXPECT_EQ(sent, std::vector<Sent>{c.expected}) << c.name;
  }
}

TEST(CommonRequests, HourglassUseCarriesTheHeadAndTheTargetOfItsType) {
  std::vector<Sent> sent;
  CommonRequests requests([&](ByteBuffer& p, std::int16_t m, std::int32_t s) { sent.push_back({p.byteArry(), m, s}); });
  struct Case {
    std::int32_t useType;
    const char* body;  // after 3034 and 3: sized head, then the sized target
  };
  // Each part is a four-byte little-endian length, then tagged varints. In the head, 08 05 and 10
  // 02 carry the first two arguments, and 18 carries the use type, left out when it is 0. In the
  // target, AC 02 is 44 + 2 * 128 = 300. Type 1 sends only that, type 7 adds 10 04 for the last
  // argument, and types 0 and 8 send no target at all.
  const std::vector<Case> cases = {
      {0, "04000000 0805 1002"},
      {1, "06000000 0805 1002 1801  03000000 08AC02"},
      {7, "06000000 0805 1002 1807  05000000 08AC02 1004"},
      {8, "06000000 0805 1002 1808"},
  };
  for (const auto& c : cases) {
    sent.clear();
    requests.SendTimeHourglass(5, 2, c.useType, 300, 4);
    const std::string hex = testing_support::bytesFromHex(std::string("DA0B 03 ") + c.body);
    const std::vector<std::uint8_t> expected(hex.begin(), hex.end());
    EXPECT_EQ(sent, std::vector<Sent>({{expected, 0, 0}})) << "use type " << c.useType;
  }
}

}  // namespace
