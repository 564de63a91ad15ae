// The worker job block, read whole before anything held changes.
#include "player/Player.h"
#include "player/PlayerFeatures.h"
#include "player/SnapshotSections.h"

using Corvane::Net::ByteBuffer;

ScvEventBlock::~ScvEventBlock() {
  // A block dropped before it was applied, for instance when a later read throws, stops the timers
  // it gathered. Once applied, they belong to the player and must keep running.
  if (applied) return;
  for (const auto& event : techs) StopTimer(event);
  StopTimer(produce);
  StopTimer(fix);
  for (const auto& event : upgrades) StopTimer(event);
  for (const auto& event : conversions) StopTimer(event);
}

std::shared_ptr<TechUpgradeEvent> Player::readTechUpgradeEvent(ByteBuffer& buffer) {
  const std::int16_t sid = buffer.readShort();
  // Sid 0 marks an empty entry: no timer data follows it, so nothing more may be read.
  if (sid == 0) return nullptr;
  auto event = ReadTimer<TechUpgradeEvent>(buffer);
  event->techSid = sid;
  return event;
}

void Player::holdTechUpgradeEvent(const std::shared_ptr<TechUpgradeEvent>& event) {
  if (!event) return;
  auto it = techUpgradeEvents_.find(event->techSid);
  if (it != techUpgradeEvents_.end()) {
    // The held job is stopped only when another one takes its place; handing in the same event
    // again must not stop it.
    if (it->second != event) StopTimer(it->second);
    it->second = event;
  } else {
    techUpgradeEvents_.emplace(event->techSid, event);
  }
  occupyWorker(event);
}

std::shared_ptr<TechUpgradeEvent> Player::bytesReadTechUpgradeEvent(ByteBuffer& buffer) {
  auto event = readTechUpgradeEvent(buffer);
  holdTechUpgradeEvent(event);
  return event;
}

std::vector<std::shared_ptr<MineConvertEvent>> Player::readMineEvents(ByteBuffer& buffer) {
  std::vector<std::shared_ptr<MineConvertEvent>> events;
  // The caller gets the list only on return, so on a throw its block cannot reach these timers;
  // they are stopped here before the error goes on.
  try {
    const int n = buffer.readByte_();
    for (int i = 0; i < n; ++i) events.push_back(MineConvertEvent::Read(buffer));
  } catch (...) {
    for (const auto& event : events) StopTimer(event);
    throw;
  }
  return events;
}

void Player::holdMineEvents(const std::vector<std::shared_ptr<MineConvertEvent>>& events) {
  // The new list replaces both maps entirely, so an empty list ends all held conversions.
  for (auto* map : {&metalConvertEvents_, &crystalConvertEvents_}) {
    for (auto& [key, event] : *map) StopTimer(event);
    map->clear();
  }
  for (const auto& event : events) {
    // Type 1 goes to the metal map and type 2 to the crystal map; a job of another type has no
    // holder, so its timer is stopped.
    MineEventMap* map = event->myType == 1 ? &metalConvertEvents_ : event->myType == 2 ? &crystalConvertEvents_ : nullptr;
    if (!map) {
      StopTimer(event);
      continue;
    }
    auto& slot = (*map)[event->pipeline];
    // Two jobs for one pipeline: the later wins and the earlier stops counting.
    if (slot) StopTimer(slot);
    slot = event;
  }
}

void Player::ByteReadMineEvent(ByteBuffer& buffer) { holdMineEvents(readMineEvents(buffer)); }

void Player::holdColonizeUpgradeEvent(const std::shared_ptr<ColonizeShipUpgradeEvent>& event) {
  auto station = getColonizeStationByUID(event->shipUid);
  if (!station) {
    // Nothing holds the job: it must not run on unseen.
    StopTimer(event);
    return;
  }
  // The station may already hold this very job, which must then go on running.
  if (station->colonizeUpgradeEvent != event) StopTimer(station->colonizeUpgradeEvent);
  station->colonizeUpgradeEvent = event;
  occupyWorker(event);
}

ScvEventBlock Player::readScvEventBlock(ByteBuffer& buffer) {
  auto& sections = snapshotSections();
  // Each timer joins the block as soon as it is read, so a short body stops it.
  ScvEventBlock block;
  // The turret and guard sections return a step to run later; applyScvEventBlock calls it if it is
  // set.
  block.turretTimers = sections.turretTimers(buffer);
  const int techs = buffer.readByte_();
  for (int i = 0; i < techs; ++i) {
    if (auto event = readTechUpgradeEvent(buffer)) block.techs.push_back(std::move(event));
  }
  // A non-zero byte announces one record; after a zero the next field follows at once.
  if (buffer.readByte_() != 0) block.produce = ::ColonizeShipProduceEvent::Read(buffer);
  if (buffer.readByte_() != 0) block.fix = ::ColonizeShipFixEvent::Read(buffer);
  const int upgrades = buffer.readByte_();
  for (int i = 0; i < upgrades; ++i) block.upgrades.push_back(ColonizeShipUpgradeEvent::Read(buffer));
  block.conversions = readMineEvents(buffer);
  block.guardTimers = sections.guardTimers(buffer);
  return block;
}

void Player::applyScvEventBlock(ScvEventBlock& block) {
  // Set before the first step, since from here the player takes over the timers and the block's
  // destructor must leave them alone.
  block.applied = true;
  if (block.turretTimers) block.turretTimers();
  // holdTechUpgradeEvent replaces only a job with the same sid, so a job absent from the new block
  // would otherwise stay held and running.
  for (auto& [sid, event] : techUpgradeEvents_) StopTimer(event);
  techUpgradeEvents_.clear();
  for (const auto& event : block.techs) holdTechUpgradeEvent(event);
  if (block.produce) ColonizeShipProduceEvent(block.produce);
  if (block.fix) {
    ColonizeShipFixEvent(block.fix);
    // The station is looked up by uid, so the station list must be in place before the block is
    // applied.
    if (auto station = getColonizeStationByUID(block.fix->shipUid)) station->state = CS_REPAIRING;
  }
  for (const auto& event : block.upgrades) holdColonizeUpgradeEvent(event);
  holdMineEvents(block.conversions);
  if (block.guardTimers) block.guardTimers();
}

void Player::byteReadScvEvent(ByteBuffer& buffer) {
  ScvEventBlock block = readScvEventBlock(buffer);
  applyScvEventBlock(block);
}
