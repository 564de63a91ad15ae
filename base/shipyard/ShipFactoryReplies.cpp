// The replies of the ship factory service. Each reads its whole body before it changes anything.
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

// These ids match the table in RegistNetHandler one for one; a new reply needs an entry in both.
const std::vector<std::int16_t>& ShipFactoryManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {SHIP_BUY_RSP,         SHIP_CANCEL_BUILD_RSP, SHIP_BUILD_OVER_RSP,
                                                SHIP_FINISH_OVER_RSP, EQUIP_SHIP_WEAR_RSP,   PIPELINE_REFRESH_RSP,
                                                SHIP_ALL_REFRESH_RSP};
  return ids;
}

void ShipFactoryManager::RegistNetHandler() {
  using Handler = void (ShipFactoryManager::*)(ByteBuffer&);
  const std::pair<std::int16_t, Handler> entries[] = {
      {SHIP_BUY_RSP, &ShipFactoryManager::OnBuy},
      {SHIP_CANCEL_BUILD_RSP, &ShipFactoryManager::OnCancel},
      {SHIP_BUILD_OVER_RSP, &ShipFactoryManager::OnBuildOver},
      {SHIP_FINISH_OVER_RSP, &ShipFactoryManager::OnFinishOver},
      {EQUIP_SHIP_WEAR_RSP, &ShipFactoryManager::OnEquipWear},
      {PIPELINE_REFRESH_RSP, &ShipFactoryManager::OnPipelineRefresh},
      {SHIP_ALL_REFRESH_RSP, &ShipFactoryManager::OnAllRefresh}};
  for (const auto& [id, handler] : entries) {
    // The init capture copies the member pointer into the callback, so it stays usable after the
    // loop and its local table are gone.
    GeneralManager::RegistProtocal(id, [this, handler = handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
  ShipFactoryPrograms::RegistNetHandler();
}

// Handles both answers to a purchase. A refusal carries a text and takes the purchase back through
// undoBuy; an acceptance carries the new metal total, the population and the queue entry.
void ShipFactoryManager::OnBuy(ByteBuffer& b) {
  const bool ok = b.readBool();
  const bool answersBuy = !pendingBuys_.empty();
  // This is a copy, because pop_front destroys the front element while undoBuy still needs its
  // values.
  const PendingBuy buy = answersBuy ? pendingBuys_.front() : PendingBuy{};
  if (!ok) {
    const std::string text = b.readUTF();
    if (answersBuy) pendingBuys_.pop_front();
    PopServerWarning(text);
    if (answersBuy) undoBuy(buy);
    return;
  }
  const std::int32_t metal = b.readInt();
  const std::int32_t population = b.readInt();
  auto entry = std::make_shared<PipelineData>();
  entry->bytesRead(b);
  // The purchase is dropped only once the body has been read, so a read that throws leaves it
  // pending.
  if (answersBuy) pendingBuys_.pop_front();
  if (Player::player) Player::player->Metal(metal);
  // The queue is found by the entry's ship type and not by the index of the pending purchase, so a
  // reply without a pending purchase is placed as well.
  if (std::shared_ptr<ShipFactoryPipeline> queue = yardFor(entry->m_type)) {
    queue->AddBuildData(entry);
    queue->CalculationTotalTime();
  } else {
    plat::log::warning(fmt::format("ship buy reply for type {}, which no yard queue builds", entry->m_type));
  }
  Messenger::Broadcast(EGameEvent::E_SHIP_BUY_RSP, population, entry);
}

// A refusal changes nothing here. On success only the metal total is set; the queue is not touched
// by this reply.
void ShipFactoryManager::OnCancel(ByteBuffer& b) {
  if (!b.readBool()) return;
  const std::int32_t metal = b.readInt();
  if (Player::player) Player::player->Metal(metal);
}

void ShipFactoryManager::OnBuildOver(ByteBuffer& b) {
  if (!b.readBool()) {
    // The server's whole state replaces ours, the ships and queues of this service included.
    Player::ReadSnapshot(b, SnapshotSource::ShipBuildOver);
    return;
  }
  const std::int8_t type = b.readByte();
  const std::int16_t count = b.readShort();
  // The count is the new total for the type and replaces the one raised in sendShipBuildOver.
  setShip(type, count);
  Messenger::Broadcast(EGameEvent::E_SHIP_BUILD_OVER_RSP, type);
}

void ShipFactoryManager::OnFinishOver(ByteBuffer& b) {
  const bool ok = b.readBool();
  // The chosen yard is only the fallback. If a finish request is pending, its index decides, and a
  // queue that no longer exists gives null, so nothing is cleared further down.
  std::shared_ptr<ShipFactoryPipeline> finished = current_;
  if (!pendingFinish_.empty()) {
    finished = pipelineByIndex(pendingFinish_.front());
    pendingFinish_.pop_front();
  }
  if (!ok) {
    const std::string text = b.readUTF();
    const std::int32_t coin = b.readInt();
    // This replaces the queues as soon as they are read, so it has to stay the last read of the
    // refusal.
    bytesReadPipelines(b);
    PopServerWarning(text);
    if (Player::player) Player::player->Coin(coin);
    return;
  }
  const std::int32_t coin = b.readInt();
  BytesReadShips(b, false);
  if (Player::player) Player::player->Coin(coin);
  if (finished) {
    finished->ClearBuildData();
    // The queue is empty by now, so the yard is refreshed with a null entry instead of a head.
    finished->RefreshModel(nullptr);
  }
  Messenger::Broadcast(EGameEvent::E_SHIP_FINISH_OVER_RSP);
}

// Both outcomes end in E_SHIP_REFRESH; only a success changes metal and props and announces the
// equipment.
void ShipFactoryManager::OnEquipWear(ByteBuffer& b) {
  if (b.readBool()) {
    const std::int16_t equipSid = b.readShort();
    const std::uint8_t modelLevel = b.readByte_();
    const std::int32_t metal = b.readInt();
    const int k = b.readByte_();
    std::vector<std::pair<std::int16_t, std::int32_t>> props;
    props.reserve(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
      // The id is read in its own statement because C++ leaves the order of function arguments
      // open, and two reads inside one call could swap the fields.
      const std::int16_t sid = b.readShort();
      props.emplace_back(sid, b.readInt());
    }
    if (Player::player) {
      Player::player->Metal(metal);
      for (const auto& [sid, number] : props) Player::player->ModifyProps(sid, number);
    }
    auto tables = SampleFactoryComponent::Tables();
    // The equipment is null when the tables are not available, and the event still goes out, so
    // its listeners must accept null.
    std::shared_ptr<Equipment> equipment = tables ? tables->equipmentSample.getInstance(equipSid) : nullptr;
    Messenger::Broadcast(EGameEvent::E_EQUIP_SHIP_WEAR_RSP, equipment, modelLevel);
  } else {
    PopServerWarning(b.readUTF());
  }
  Messenger::Broadcast(EGameEvent::E_SHIP_REFRESH);
}

void ShipFactoryManager::OnPipelineRefresh(ByteBuffer& b) {
  auto queue = std::make_shared<ShipFactoryPipeline>();
  // The new queue is filled before it is installed; if the read throws, the old one stays in the
  // map.
  queue->bytesRead(b);
  replacePipeline(queue);
}

void ShipFactoryManager::OnAllRefresh(ByteBuffer& b) {
  // The techs come before the ships in the body, so these two reads cannot be swapped.
  Player::bytesReadShipTechs(b);
  BytesReadShips(b, false);
}
