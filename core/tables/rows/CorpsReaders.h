/*
 * Fills corps records from a buffer read strictly front to back, so the order of the reads is the
 * wire layout. A full body starts from a table row picked by its id, takes the plain fields, then
 * the collections; the list row takes a shorter set of fields. The queue methods apply later
 * replies to the same record and share producingShip, the queue and the ship stock. Where a reply
 * changes which ships are queued, the queue is sorted before producingShip is looked at again,
 * since the timer that follows in the buffer belongs to the ship found there.
 */
#pragma once
// The wire readers of the corps record: the full corps body, the list row, a member
// body, a notice line and the production queue's entries and timers. Templates over
// the little-endian buffer (Corvane::Net::ByteBuffer), so that core needs nothing of
// the network layer. Counts from the wire are never trusted: a negative count reads
// none, nothing is reserved from a count, and the buffer checks every read.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/CorpsMember.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/Units.h"

namespace corpswire {

// The bytes of a queue entry after its ship type: enter time and a production timer.
inline constexpr std::size_t kQueueEntryTail = 12;

// Makes a new timer on each call. The caller either gives it to a ship through ProduceEvent or
// takes it out of TimeEventManager, as BuyProduceShipCDHandler does.
template <class Buffer>
std::shared_ptr<CorpsColonProduceEvent> readProduceTimer(Buffer& buffer) {
  auto timer = std::make_shared<CorpsColonProduceEvent>();
  timer->bytesRead(buffer);
  return timer;
}

// Name, description and the join terms, alike in both bodies.
template <class Buffer>
void readNameAndTerms(Corps& c, Buffer& buffer) {
  c.corpsName = buffer.readUTF();
  c.corpsInfo = buffer.readUTF();
  c.Location = buffer.readByte_();
  c.conditionType = buffer.readByte_();
  c.levelLimit = buffer.readShort();
  c.honorLimit = buffer.readShort();
}

// The uid comes first, which also lets readCollections name the corps in its errors. Swapping two
// reads of different width shifts every field after them.
template <class Buffer>
void readFullFields(Corps& c, Buffer& buffer) {
  c.uid = buffer.readUTF();
  c.CorpsIconIndex = buffer.readByte_();
  c.CorpsColor = buffer.readInt();
  c.currentExp = buffer.readInt();
  c.currentHonorPoints = buffer.readInt();
  readNameAndTerms(c, buffer);
  c.notice = buffer.readUTF();
  c.leaderUserName = buffer.readUTF();
  c.leaderRoleName = buffer.readUTF();
  c.slgInfo = buffer.readByte_();
  c.stockCrystal = buffer.readInt();
  c.stockMetal = buffer.readInt();
  c.StockMineral = buffer.readInt();
  c.StockCoin = buffer.readInt();
  c.taxRatio = buffer.readByte_();
  c.debtTimes = buffer.readByte_();
  c.SLGStar = buffer.readInt();
  c.slgRank = buffer.readInt();
  c.allTechLevel = buffer.readInt();
}

// Appends to the list without clearing it. A zero or negative n runs no pass, so the applicants'
// count can be handed over unchecked.
template <class Buffer>
void readMembers(CorpsMemberList& list, Buffer& buffer, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    auto member = std::make_shared<CorpsMember>();
    member->bytesRead(buffer);
    list.push_back(std::move(member));
  }
}

// The ship stock must be read before the queue, because AddProduceShip looks up each queued type
// in CorpShips. A tech or ship id without a row throws, and DoBytesReadCorps then drops the whole
// record.
template <class Buffer>
void readCollections(Corps& c, Buffer& buffer, const SampleFactory& tables) {
  const int techs = buffer.readByte_();
  for (int i = 0; i < techs; ++i) {
    const std::int16_t id = buffer.readShort();
    std::shared_ptr<CorpsTech> tech = tables.corpsTechSample.getInstance(id);
    if (!tech) throw CorpsRowError(fmt::format("corps tech sid err:{} in corps {}", id, c.uid));
    c.replaceTech(std::move(tech));
  }
  // The clamp is for c.count, which keeps the number: a wire value of -1 is stored as 0.
  const std::int16_t members = std::max<std::int16_t>(buffer.readShort(), 0);
  c.count = members;
  readMembers(c.memberList, buffer, members);
  readMembers(c.applyList, buffer, buffer.readShort());
  const int stocks = buffer.readByte_();
  for (int i = 0; i < stocks; ++i) {
    const std::int16_t position = buffer.readShort();
    const std::int32_t crystal = buffer.readInt();
    const std::int32_t metal = buffer.readInt();
    const std::int32_t coin = buffer.readInt();
    c.ModifyPositionStock(position, crystal, metal, coin);
  }
  const int ships = buffer.readByte_();
  for (int i = 0; i < ships; ++i) {
    const std::int16_t id = buffer.readShort();
    // The cast gives null both for an unknown id and for a row that is not a CorpsShip, so one
    // check covers both.
    auto ship = std::dynamic_pointer_cast<CorpsShip>(tables.shipSample.getInstance(id));
    if (!ship) throw CorpsRowError(fmt::format("corps ship sid err:{} in corps {}", id, c.uid));
    ship->bytesRead(buffer);
    // Copied out first, because the next call moves the pointer away and the order of its
    // arguments is not fixed. A second ship of the same type replaces the first.
    const std::int8_t type = ship->type;
    c.CorpShips.insert_or_assign(type, std::move(ship));
  }
  const int queued = buffer.readByte_();
  for (int i = 0; i < queued; ++i) c.AddProduceShip(buffer);
  // AddProduceShip sorts after each entry it adds; this call also covers a queue that is empty or
  // whose entries were all skipped.
  c.SortProduceShip();
}

template <class Buffer>
void readListRow(Corps& c, Buffer& buffer) {
  c.uid = buffer.readUTF();
  c.CorpsIconIndex = buffer.readByte_();
  c.CorpsColor = buffer.readInt();
  readNameAndTerms(c, buffer);
  // The read must stay: it moves the buffer past two bytes, without which count would be taken
  // from this field.
  buffer.readShort();  // not used by the client
  c.count = buffer.readShort();
  c.hasApplied = buffer.readBool();
  c.currentHonorPoints = buffer.readInt();
  c.StockCoin = buffer.readInt();
  c.taxRatio = buffer.readByte_();
  c.CorpsZoneIndex(buffer.readInt());
}

}  // namespace corpswire

template <class Buffer>
CorpsMember& CorpsMember::bytesRead(Buffer& buffer) {
  userId = buffer.readUTF();
  roleName = buffer.readUTF();
  PositionSid(buffer.readShort());
  playerLevel = buffer.readShort();
  hornorSid = buffer.readShort();
  rankScore = buffer.readInt();
  leftTime = buffer.readInt();
  applied = buffer.readBool();
  activity = buffer.readInt();
  cdTime = buffer.readShort();
  iconIndex = buffer.readByte_();
  gender = buffer.readByte_();
  weekContribution = buffer.readInt();
  // Sent as a whole int; a value other than 1 reads as false.
  worldApplied = buffer.readInt() == 1;
  return *this;
}

// Returns null when the tables are not loaded or the id has no row. The buffer then stands just
// after the id, with the body unread.
template <class Buffer>
std::shared_ptr<Corps> Corps::DoBytesReadCorps(Buffer& buffer) {
  auto tables = SampleFactoryComponent::RowTables();
  const std::int16_t id = buffer.readShort();
  std::shared_ptr<Corps> corps = tables ? tables->corpsSample.getInstance(id) : nullptr;
  if (!corps) {
    KestrionDebug::LogError(fmt::format("corps level sid err:{}", id));
    return nullptr;
  }
  try {
    corpswire::readFullFields(*corps, buffer);
    corpswire::readCollections(*corps, buffer, *tables);
  } catch (...) {
    // The record is dropped: its queue must not leave countdowns behind.
    corps->StopProduceTimers();
    // Rethrown unchanged, so the caller still gets the CorpsRowError or the buffer's own error.
    throw;
  }
  return corps;
}

template <class Buffer>
std::shared_ptr<Corps> Corps::showBytesReadCorps(Buffer& buffer) {
  auto tables = SampleFactoryComponent::RowTables();
  const std::int16_t id = buffer.readShort();
  std::shared_ptr<Corps> corps = tables ? tables->corpsSample.getInstance(id) : nullptr;
  if (corps) {
    corpswire::readListRow(*corps, buffer);
    return corps;
  }
  // The row is still consumed, so that the next row reads right.
  KestrionDebug::LogError(fmt::format("corps level sid err:{}", id));
  // A throwaway record lets the same reader step over the row, so the row's layout is written down
  // in one place.
  Corps scratch;
  corpswire::readListRow(scratch, buffer);
  return nullptr;
}

template <class Buffer>
std::shared_ptr<NoticeData> Corps::BytesReadChatMsg(Buffer& buffer) {
  auto line = std::make_shared<NoticeData>();
  line->uid = buffer.readInt();
  line->noticeType = buffer.readByte_();
  line->msg = buffer.readUTF();
  line->timeInteger = buffer.readInt();
  FileNotice(line);
  return line;
}

// Reads what follows the ship type, and must take exactly kQueueEntryTail bytes: 4 for the enter
// time leave 8 for the timer. If the layout changes, the constant has to change too.
template <class Buffer>
CorpsShip& CorpsShip::bytesReadProduce(Buffer& buffer) {
  enterTime = buffer.readInt();
  ProduceEvent(corpswire::readProduceTimer(buffer));
  return *this;
}

// Queues a clone of the stock ship, so that the enter time and timer land on the queue entry and
// not on the ship in stock.
template <class Buffer>
void Corps::AddProduceShip(Buffer& buffer) {
  const std::int8_t type = buffer.readByte();
  const std::shared_ptr<CorpsShip>* stock = CorpShips.find(type);
  if (!stock || !*stock) {
    KestrionDebug::LogError(fmt::format("corps ship type {} is not in the corps stock; its queue entry is skipped", type));
    // One type byte is already read; skipping the other 12 puts the buffer at the next entry.
    buffer.readSpan(corpswire::kQueueEntryTail);
    return;
  }
  auto copy = std::static_pointer_cast<CorpsShip>((*stock)->Clone());
  copy->bytesReadProduce(buffer);
  produceColonShip.push_back(std::move(copy));
  SortProduceShip();
}

// Updates the first queued ship of the type. With no match the rest of the entry stays unread.
template <class Buffer>
void Corps::RefreshProduceShip(Buffer& buffer) {
  const std::int8_t type = buffer.readByte();
  auto it = std::find_if(produceColonShip.begin(), produceColonShip.end(),
                         [type](const auto& ship) { return ship->type == type; });
  if (it != produceColonShip.end()) (*it)->bytesReadProduce(buffer);
}

template <class Buffer>
std::int8_t Corps::OnShipProduced(Buffer& buffer) {
  if (!producingShip) return 0;
  // Holds the finished ship by its own reference, since removing it and sorting may change
  // producingShip while its type is still needed.
  const std::shared_ptr<CorpsShip> finished = producingShip;
  resetMyCdTime();
  if (const std::shared_ptr<CorpsShip>* stock = CorpShips.find(finished->type); stock && *stock) {
    // Added as 32 bits and capped, as the count is stored in 16: 32767 + 1 gives 32768, which is
    // stored as 32767.
    const std::int32_t more = std::min<std::int32_t>((*stock)->Count() + 1, std::numeric_limits<std::int16_t>::max());
    (*stock)->Count(static_cast<std::int16_t>(more));
  }
  removeQueued(finished);
  SortProduceShip();
  if (producingShip) producingShip->ProduceEvent(corpswire::readProduceTimer(buffer));
  return finished->type;
}

// The leading flag picks the case. When false, the given ship leaves the queue and no timer is
// read. When true, the ship in production is removed instead, and the timer for its successor is
// read if there is one.
template <class Buffer>
void Corps::OnCanelShipProduce(Buffer& buffer, const std::shared_ptr<CorpsShip>& ship) {
  if (!buffer.readBool()) {
    removeQueued(ship);
    SortProduceShip();
    return;
  }
  resetMyCdTime();
  if (producingShip) removeQueued(producingShip);
  SortProduceShip();
  if (producingShip) producingShip->ProduceEvent(corpswire::readProduceTimer(buffer));
}

// The timer is read before anything is decided. A positive time with a ship in production replaces
// that ship's timer and raises the member's cdTime by one, up to 32767.
template <class Buffer>
void Corps::BuyProduceShipCDHandler(Buffer& buffer) {
  std::shared_ptr<CorpsColonProduceEvent> timer = corpswire::readProduceTimer(buffer);
  const std::shared_ptr<CorpsMember> me = GetMyMemberData();
  if (timer->remainTime > 0.0f && producingShip) {
    if (me && me->cdTime < std::numeric_limits<std::int16_t>::max()) ++me->cdTime;
    producingShip->ProduceEvent(std::move(timer));
    return;
  }
  // No speed-up to apply: the ship keeps its timer and the new one must not run.
  TimeEventManager::Instance().removeTimeEvent(timer);
  // With no time left the member's cdTime goes back to 0. With 30 seconds left but no ship in
  // production it stays as it was.
  if (timer->remainTime <= 0.0f && me) me->cdTime = 0;
}
