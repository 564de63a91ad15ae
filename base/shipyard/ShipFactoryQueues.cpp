// The shipyard queues of the ship factory service and the requests about them.
#include <algorithm>

#include <fmt/format.h>

#include "player/production/SaturatedSum.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

// A building type without a queue gives null, so a caller has to test the result before using it.
std::shared_ptr<ShipFactoryPipeline> ShipFactoryManager::Pipeline(std::int8_t buildingType) const {
  auto it = pipelines_.find(buildingType);
  return it != pipelines_.end() ? it->second : nullptr;
}

// Searches by value because the map is keyed by building type while the requests carry the queue's
// index. If two queues held the same index, the first in map order would be returned.
std::shared_ptr<ShipFactoryPipeline> ShipFactoryManager::pipelineByIndex(std::int8_t index) const {
  for (const auto& [type, queue] : pipelines_) {
    if (queue && queue->index == index) return queue;
  }
  return nullptr;
}

// Collects the queues in a local map, so a body that fails halfway leaves the queues in use
// untouched. A count of zero or less reads none, and the empty set then replaces the old one.
void ShipFactoryManager::bytesReadPipelines(ByteBuffer& buffer) {
  PipelineMap map;
  try {
    const int m = buffer.readByte();
    for (int i = 0; i < m; ++i) {
      auto queue = std::make_shared<ShipFactoryPipeline>();
      queue->bytesRead(buffer);
      const std::int8_t type = queue->buildingType;
      if (!map.emplace(type, queue).second) {
        // The refused queue never entered the map, so the catch block below cannot reach it and it
        // is stopped here.
        queue->Stop();
        throw BufferFormatError(fmt::format("shipyard queue set holds two queues of building type {}", type));
      }
    }
  } catch (...) {
    // The queues read so far started their timers: they go with the failed read.
    for (auto& [type, queue] : map) queue->Stop();
    throw;
  }
  replacePipelines(std::move(map));
}

// The new map is in place before the old queues are walked, because Pipeline(type) must find the
// successor that takes over the yard. An old queue with no successor is only stopped.
void ShipFactoryManager::replacePipelines(PipelineMap map) {
  PipelineMap old = std::move(pipelines_);
  pipelines_ = std::move(map);
  for (auto& [type, queue] : old) {
    if (!queue) continue;
    queue->Stop();
    if (auto successor = Pipeline(type)) successor->AdoptYard(*queue);
  }
  // current_ still holds the replaced queue, which keeps its buildingType readable. The choice
  // moves to the new queue of that type, or to null when the new set has none.
  if (current_) current_ = Pipeline(current_->buildingType);
}

void ShipFactoryManager::replacePipeline(const std::shared_ptr<ShipFactoryPipeline>& queue) {
  const std::int8_t type = queue->buildingType;
  std::shared_ptr<ShipFactoryPipeline> old = Pipeline(type);
  pipelines_[type] = queue;
  // Installing the queue that is already in place must not stop it, hence the test for the same
  // pointer.
  if (old && old != queue) {
    old->Stop();
    queue->AdoptYard(*old);
    if (current_ == old) current_ = queue;
  }
}

void ShipFactoryManager::SetCurFactoryPiple(std::int8_t buildingType) { current_ = Pipeline(buildingType); }

std::shared_ptr<ShipFactoryPipeline> ShipFactoryManager::yardFor(std::int8_t shipType) const {
  if (current_) {
    const ShipList* shown = GetShipsInFactory(current_->buildingType);
    const bool here = shown && std::any_of(shown->begin(), shown->end(),
                                           [shipType](const auto& s) { return s && s->type == shipType; });
    if (here) return current_;
    // The other yard is taken without looking at its list. With the small yard chosen and a type
    // missing from its list, the heavy yard's queue is returned, or null if there is none.
    return Pipeline(current_->buildingType == kSmallYard ? kHeavyYard : kSmallYard);
  }
  // No yard chosen on screen yet: the yard whose list builds the type.
  for (std::int8_t yard : {kSmallYard, kHeavyYard}) {
    const ShipList* list = GetShipsInFactory(yard);
    if (std::any_of(list->begin(), list->end(), [shipType](const auto& s) { return s && s->type == shipType; })) {
      return Pipeline(yard);
    }
  }
  return nullptr;
}

// Takes the refused units out one at a time and stops at the first that the queue cannot remove.
// Only removed units are refunded: with 5 bought, 3 still queued and a price of 200 metal, 600
// goes back.
void ShipFactoryManager::undoBuy(const PendingBuy& buy) {
  std::shared_ptr<ShipFactoryPipeline> queue = pipelineByIndex(buy.index);
  std::int32_t removed = 0;
  while (queue && removed < buy.count && queue->DeletePipeData(buy.shipType)) ++removed;
  if (removed > 0 && Player::player) {
    std::shared_ptr<Ship> ship = GetShipByShipType(buy.shipType);
    const std::int64_t refund = ship ? static_cast<std::int64_t>(ship->NeedMetal()) * removed : 0;
    Player::player->Metal(ClampToInt32(SaturatedAdd(Player::player->Metal(), refund)));
  }
  CommonRequests(GameRequestSender()).ProofreadingResources();
}

// The purchase is remembered before sending. OnBuy takes the oldest one for each reply, so the
// matching relies on replies arriving in request order.
void ShipFactoryManager::SendBuildShip(std::int8_t index, std::int8_t shipType, std::int32_t count) {
  pendingBuys_.push_back({index, shipType, count});
  SendGameRequest(SHIP_BUY_REQ, 10, false, [&](ByteBuffer& b) {
    b.writeByte(index);
    b.writeByte(shipType);
    b.writeInt(count);
  });
}

void ShipFactoryManager::sendShipBuildOver(std::int8_t shipType, std::int8_t index) {
  // The unit is counted before the server answers. OnBuildOver later sets the count it receives
  // instead of adding to it, so the unit is not counted twice.
  if (ShipFactoryManager* manager = Find()) manager->incrShip(shipType);
  SendGameRequest(BUILD_ALL_REQ, 1, false, [&](ByteBuffer& b) {
    b.writeByte(index);
    b.writeByte(shipType);
  });
}

void ShipFactoryManager::SendFinishNow(std::int8_t index) {
  // The finish reply names no queue, so OnFinishOver takes the index from this list.
  pendingFinish_.push_back(index);
  SendGameRequest(BUILD_ALL_REQ, 2, true, [&](ByteBuffer& b) { b.writeByte(index); });
}

void ShipFactoryManager::SendCancelBuild(std::int8_t shipType, std::int32_t count) {
  if (!current_) {
    plat::log::warning("ship cancel without a chosen yard");
    return;
  }
  const std::int8_t index = current_->index;
  SendGameRequest(BUILD_ALL_REQ, 48, false, [&](ByteBuffer& b) {
    b.writeByte(index);
    b.writeByte(shipType);
    b.writeInt(count);
  });
}
