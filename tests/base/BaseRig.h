#pragma once
// The player rig with the base feature's needs: refinery and buff rows, a
// recorder of the requests sent and the delivery of reply bodies to the
// registered handlers.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/SnapshotWriter.h"

namespace base_tests {

using testing_support::Bytes;
using testing_support::row;

struct SentRequest {
  std::string hex;  // ids and body
  bool watched = false;
};

class BaseRig : public player_tests::PlayerRig {
 public:
  // Crystal refinery 1101 (level 1, next 1102) and 1102 (top), metal refinery
  // 1201; refinery ship 2001; buffs 9 (10 % crystal), 18 and 23.
  BaseRig() {
    auto crystal1 = refine(1101, 31, RefineBuilding::REFINE_TYPE_CRYSTAL, 333, 1102);
    refine(1102, 31, RefineBuilding::REFINE_TYPE_CRYSTAL, 600, 0);
    refine(1201, 32, RefineBuilding::REFINE_TYPE_METAL, 600, 0);
    auto ship = row<RefineShip>(2001);
    ship->repairValue = 7;
    tables->refineShipSample.Add(ship);
    buff(9, BuffNormalType::CRYSTAL_PRODUCTION_ADD_NOR, 0.1f);
    buff(18, BuffNormalType::BLD_UP_SPEEDUP_CORPS, 0.2f);
    buff(23, BuffNormalType::CRYSTAL_PRODUCTION_ADD_CORPS, 0.25f);
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back({testing_support::hexOf(std::string(bytes.begin(), bytes.end())), mainId != 0});
    });
  }
  ~BaseRig() { SetGameRequestSender({}); }

  std::shared_ptr<RefineBuilding> refine(std::int16_t sid, std::int8_t type, std::int32_t refineType,
                                         std::int32_t production, std::int16_t next) {
    auto r = row<RefineBuilding>(sid);
    r->type = type;
    r->refineType = refineType;
    r->proResource = production;
    r->resourceCap = 1000;
    r->nextLevelSid = next;
    tables->buildingSample.Add(r);
    return r;
  }

  void buff(std::int16_t sid, std::int32_t type, float percent) {
    auto b = row<Buff>(sid);
    b->type = type;
    b->percent = percent;
    b->costCoin = 30;
    b->gearSid = static_cast<std::int16_t>(sid + 900);
    b->icon = "buff" + std::to_string(sid);
    tables->buffSample.Add(b);
  }

  // Delivers a reply body to the handler registered for the id.
  static void reply(std::int16_t id, const Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }

  // A timer record read as its reader reads it.
  static Corvane::Net::ByteBuffer buffer(const Bytes& bytes) {
    return Corvane::Net::ByteBuffer(std::vector<std::uint8_t>(bytes.data()));
  }

  std::vector<SentRequest> sent;
};

}  // namespace base_tests
