/*
 * Rebuilds the player's record from one snapshot buffer. ReadSnapshot first ends the earlier
 * countdowns, makes the player when there is none, and hands the buffer to bytesRead, which takes
 * the fields in wire order and passes some stretches to snapshotSections. The list readers look
 * sids up in the loaded tables, so those must be loaded beforehand. An unknown sid is logged and
 * passed over where the record's length is known; for field stars and colonize stations the read
 * throws instead. When a second entry claims a keyed slot, the timer of the first is usually
 * stopped.
 */
#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

const SampleFactory& loadedTables() {
  auto t = SampleFactoryComponent::Tables();
  // Throws the same error type as a malformed record, so a read without tables ends as a format
  // error.
  if (!t) throw BufferFormatError("player snapshot read before the tables were loaded");
  return *t;
}

// A row entry whose record has no fixed length cannot be skipped: reading on
// would take every later field from the wrong offset.
[[noreturn]] void unreadableEntry(std::string_view logText, std::int16_t sid) {
  const std::string line = fmt::format("{}{}", logText, sid);
  plat::log::error(line);
  throw BufferFormatError(line);
}

// Moves past a fixed-length record whose row is unknown, so that the next field is still read from
// its own offset.
void skip(ByteBuffer& buffer, int bytes) { buffer.readSpan(static_cast<std::size_t>(bytes)); }

}  // namespace

std::shared_ptr<SafeTimeCD> Player::bytesReadSafeTimeCD(ByteBuffer& buffer) {
  const std::int16_t sid = buffer.readShort();
  auto cd = std::make_shared<SafeTimeCD>();
  cd->sid = sid;
  cd->bytesRead(buffer);
  // The action is stored in the cool-down itself; a shared pointer captured here would keep the
  // cool-down alive for good.
  std::weak_ptr<SafeTimeCD> weak = cd;
  // Each cool-down leaves the held record's map when it ends.
  cd->timeOverAction = [sid, weak] {
    if (!player) return;
    auto& held = player->safeTimeCDMap_;
    auto it = held.find(sid);
    // Erases only if the map still holds this very cool-down. After a new snapshot another one may
    // sit under the same sid, and a late end of the old one must not remove it.
    if (it != held.end() && it->second == weak.lock()) held.erase(it);
  };
  return cd;
}

Player::SafeTimeCDMapType Player::bytesReadSafeTimeCDMap(ByteBuffer& buffer) {
  SafeTimeCDMapType map;
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    auto cd = bytesReadSafeTimeCD(buffer);
    const std::int16_t sid = cd->sid;
    auto [it, added] = map.emplace(sid, cd);
    // A repeated sid keeps the later cool-down, as the earlier one would otherwise count on with
    // nothing holding it.
    if (!added) {
      StopTimer(it->second);
      it->second = cd;
    }
  }
  return map;
}

OwnedBuildingRecord OwnedBuildingRecord::Read(ByteBuffer& buffer) { return ReadAfterSid(buffer, buffer.readShort()); }

// For a caller that has already taken the sid from the buffer; Read takes it first and then comes
// here.
OwnedBuildingRecord OwnedBuildingRecord::ReadAfterSid(ByteBuffer& buffer, std::int16_t sid) {
  OwnedBuildingRecord r;
  r.sid = sid;
  r.hasTimer = buffer.readBool();
  // Without a timer the record ends at the flag, and the remaining members keep their defaults.
  if (!r.hasTimer) return r;
  r.buildingType = buffer.readByte();
  r.isBorn = buffer.readBool();
  r.remaining = buffer.readInt();
  r.total = buffer.readInt();
  return r;
}

// Reading yields plain data and only this step makes the building and its timer, so a record list
// that breaks off midway has created no countdown. An unknown sid gives null, which
// applyBuildingRecords leaves out.
std::shared_ptr<Building> OwnedBuildingRecord::Apply() const {
  auto building = loadedTables().buildingSample.getInstance(sid);
  if (!building) {
    plat::log::error(fmt::format("read building err sid:{}", sid));
    return nullptr;
  }
  if (!hasTimer) return building;
  auto event = std::make_shared<BuildingEvent>();
  event->buildingType = buildingType;
  event->isBorn = isBorn;
  event->InitEvent(remaining, total);
  building->upgradeEvent = event;
  // The job takes its worker only after InitEvent has set its times.
  occupyWorker(event);
  return building;
}

std::vector<OwnedBuildingRecord> Player::readBuildingRecords(ByteBuffer& buffer) {
  std::vector<OwnedBuildingRecord> records;
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) records.push_back(OwnedBuildingRecord::Read(buffer));
  return records;
}

std::shared_ptr<Player::BuildingMap> Player::bytesReadBuildings(ByteBuffer& buffer) {
  return applyBuildingRecords(readBuildingRecords(buffer));
}

std::shared_ptr<Player::BuildingMap> Player::applyBuildingRecords(const std::vector<OwnedBuildingRecord>& records) {
  auto map = std::make_shared<BuildingMap>();
  for (const auto& record : records) {
    auto building = record.Apply();
    if (!building) continue;
    // Buildings are keyed by type, so a second record of one type replaces the first, whose
    // upgrade timer must not run on.
    auto& slot = (*map)[building->type];
    if (slot) StopTimer(slot->upgradeEvent);
    slot = building;
  }
  return map;
}

// Keeps nothing from the list: each sid is read to move the buffer on and checked to name a
// ShipTech row, and a mismatch is only logged.
void Player::bytesReadShipTechs(ByteBuffer& buffer) {
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    if (!dynamic_cast<const ShipTech*>(loadedTables().techSample.get(sid).get())) {
      plat::log::error(fmt::format("read shipTechs Erro Sid={}", sid));
    }
  }
}

std::shared_ptr<Player::ShipMap> Player::bytesReadFlagShip(ByteBuffer& buffer) {
  auto map = std::make_shared<ShipMap>();
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto ship = loadedTables().shipSample.getInstance(sid);
    // The record's length is known: an unknown row is read past, its timer dropped.
    Ship unknown;
    // The repair timer, when one runs, reports the repaired flagship when it ends.
    (ship ? *ship : unknown).flagShipBytesRead(buffer);
    if (!ship) {
      StopTimer(unknown.repairEvent);
      plat::log::error(fmt::format("read ship Erro Sid={}", sid));
      continue;
    }
    // One flagship per type: a later record takes the slot and ends the earlier one's repair
    // timer.
    auto& slot = (*map)[ship->type];
    if (slot) StopTimer(slot->repairEvent);
    slot = ship;
  }
  return map;
}

// Like bytesReadShipTechs, it checks and logs but stores nothing.
void Player::bytesReadFlagTechs(ByteBuffer& buffer) {
  const int n = buffer.readByte_();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    if (!dynamic_cast<const FlagShipTech*>(loadedTables().techSample.get(sid).get())) {
      plat::log::error(fmt::format("read flagshipTech Erro Sid={}", sid));
    }
  }
}

Player::StarMap Player::bytesReadFieldStars(ByteBuffer& buffer) {
  StarMap map;
  const int n = buffer.readShort();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto star = loadedTables().fieldStarSample.getInstance(sid);
    // Thrown before the star's own data is touched, since its length is not known without the row.
    if (!star) unreadableEntry("FieldStar sid err :", sid);
    star->bytesRead(buffer);
    auto& slot = map[sid];
    if (slot) StopTimer(slot->refreshEvent);
    slot = star;
  }
  return map;
}

// Reads each station's data into a step without running it, so a list that breaks off midway
// leaves held stations as they were. commitColonizeStationList then runs the steps.
Player::PendingStations Player::readColonizeStationList(ByteBuffer& buffer, bool refreshRefine) {
  PendingStations pending;
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto station = loadedTables().colonizeStation.getInstance(sid);
    if (!station) unreadableEntry("ColonizeStation sid Erro:", sid);
    if (refreshRefine) {
      // Peeks at the uid, which opens the station's data, then moves back so the section reader
      // meets it again. A station already held is reused, so the step updates that object in place
      // and pointers to it stay good; a new uid keeps the fresh instance from the table.
      const std::int32_t pos = buffer.position();
      const std::int32_t uid = buffer.readInt();
      buffer.setPosition(pos);
      if (auto held = getColonizeStationByUID(uid)) station = held;
    }
    pending.emplace_back(std::move(station), snapshotSections().colonizeStation(buffer));
  }
  return pending;
}

std::shared_ptr<Player::StationList> Player::commitColonizeStationList(PendingStations& pending) {
  auto list = std::make_shared<StationList>();
  for (auto& [station, step] : pending) {
    // Only now do the stations change, in the order they were read; pending must hold all of them
    // by then.
    step(*station);
    list->push_back(station);
  }
  return list;
}

std::shared_ptr<Player::StationList> Player::bytesReadColonizeStationList(ByteBuffer& buffer, bool refreshRefine) {
  auto pending = readColonizeStationList(buffer, refreshRefine);
  return commitColonizeStationList(pending);
}

void Player::bytesReadAchievments(ByteBuffer& buffer) {
  achievments_ = std::make_shared<AchievementMap>();
  const int n = buffer.readShort();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto row = loadedTables().achievmentSample.getInstance(sid);
    if (!row) {
      plat::log::error(fmt::format("read Mission err sid:{}", sid));
      // The sid is already read, so skipping the fixed record length lands on the next sid.
      skip(buffer, Achievement::kRecordBytes);
      continue;
    }
    row->bytesRead(buffer);
    if (!achievments_->insert(sid, row)) plat::log::error(fmt::format("same achievments[{}]", sid));
  }
}

void Player::bytesReadMissionsEvent(ByteBuffer& buffer) {
  // Reads the new countdown before the old one is stopped, so a read that throws leaves the old
  // one running.
  auto refresh = MissionRefreshEvent::ReadBlock(buffer);
  // One countdown at a time: the older one would ask for the list a second time.
  StopTimer(missionRefreshEvent);
  missionRefreshEvent = std::move(refresh);
}

void Player::bytesReadMissions(ByteBuffer& buffer) {
  // Read whole before it replaces the held map: a short list changes nothing.
  auto map = std::make_shared<MissionMap>();
  const int count = buffer.readShort();
  // One sid is read ahead of the loop and one after each record, so the list holds one sid more
  // than count. With count 2 the order is sid, record, sid, record, chapter; with count 0 the
  // first sid is already the chapter.
  std::int16_t sid = buffer.readShort();
  for (int i = 0; i < count; ++i) {
    auto mission = loadedTables().missionSample.getInstance(sid);
    if (mission) {
      mission->bytesRead(buffer);
      map->insert_or_assign(sid, mission);
      if (mission->State() == Mission::MissionState::finished) {
        if (PlayerFeatures* f = playerFeatures().For("RaiseMissionRedPoint")) f->RaiseMissionRedPoint(mission->type);
      }
    } else {
      plat::log::error(fmt::format("read task err sid:{}", sid));
      skip(buffer, Mission::kRecordBytes);
    }
    sid = buffer.readShort();
  }
  // The sid left over from the loop is the chapter; zero or less means there is none to pass on.
  if (sid > 0) {
    if (PlayerFeatures* f = playerFeatures().For("SetMissionChapter")) f->SetMissionChapter(sid);
  }
  Missions(map);
}

void Player::bytesReadHulks(ByteBuffer& buffer) {
  DebrisList.clear();
  const int n = buffer.readByte_();
  for (int i = 0; i < n; ++i) {
    if (auto hulk = SpaceHulk::bytesRead(buffer)) {
      DebrisList.push_back(*hulk);
    } else {
      plat::log::warning(fmt::format("snapshot: hulk {} has no finite position; left out", i));
    }
  }
}

// Shared by props and gears. With a map in before, a sid missing from it is marked new: if before
// holds 101 and the buffer brings 101 and 102, only 102 is marked. With null nothing is marked,
// which covers gears and a player with no earlier props.
std::shared_ptr<Player::PropMap> Player::readPropSection(ByteBuffer& buffer, const PropMap* before) {
  auto map = std::make_shared<PropMap>();
  const int n = buffer.readShort();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    const std::int32_t number = buffer.readInt();
    auto prop = loadedTables().propsSample.getInstance(sid);
    if (!prop) {
      plat::log::error(fmt::format("read props err sid:{}", sid));
      // Sid and number are both read by now, so dropping the entry leaves the buffer at the next
      // one.
      continue;
    }
    prop->number(number);
    if (before && !before->count(sid)) prop->IsNew = true;
    (*map)[sid] = prop;
  }
  return map;
}

std::shared_ptr<Player::PropMap> Player::BytesReadProps(ByteBuffer& buffer) const {
  return readPropSection(buffer, propDic_.get());
}

std::shared_ptr<Player::PropMap> Player::BytesReadGears(ByteBuffer& buffer) { return readPropSection(buffer, nullptr); }

void Player::EquipStorageBytesRead(ByteBuffer& buffer) {
  // The argument is evaluated first, so BytesReadProps still compares with the old propDic_ before
  // PropDic takes the new map.
  PropDic(BytesReadProps(buffer));
  auto equips = std::make_shared<EquipMap>();
  const int n = buffer.readShort();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto item = loadedTables().equipmentSample.getInstance(sid);
    // Takes in the record of an unknown row, so the buffer still moves past it.
    Equipment unknown;
    (item ? *item : unknown).bytesRead(buffer);
    if (!item) {
      plat::log::error(fmt::format("read equipment err sid:{}", sid));
      continue;
    }
    // A repeated unique id replaces the entry held under it.
    (*equips)[item->UID] = item;
  }
  EquipDic(equips);
  GearDic(BytesReadGears(buffer));
}

std::shared_ptr<BuffActiveEvent> Player::bytesReadBuffActiveEvent(ByteBuffer& buffer) {
  return BuffActiveEvent::Read(buffer);
}

void Player::bytesReadBuffActiveEvents(ByteBuffer& buffer) {
  // Buffs missing from the new list must end too, so all held ones are stopped before the map is
  // cleared.
  for (auto& [sid, buff] : buffActiveEvents_) StopTimer(buff);
  buffActiveEvents_.clear();
  const int n = buffer.readByte_();
  for (int i = 0; i < n; ++i) {
    auto buff = bytesReadBuffActiveEvent(buffer);
    auto& slot = buffActiveEvents_[buff->buffSid];
    if (slot) StopTimer(slot);
    slot = buff;
  }
}

// Fills the record in the exact order of the wire. Reads whose result is dropped are still needed,
// because they move the buffer to the next field. Several steps also lean on earlier ones, so a
// line may not be moved even where the byte order would allow it.
Player& Player::bytesRead(ByteBuffer& buffer) {
  auto& services = playerServices();
  auto& sections = snapshotSections();
  hasGetMonthCard = false;
  ZoneIndex(0);
  // Hourglass counts come with the refresh reply and the gains that follow a snapshot.
  for (const auto& hourglass : TimeHourglassList()) hourglass->count = 0;
  if (services.onSnapshotStart) services.onSnapshotStart();
  if (services.callHost) services.callHost("login", services.loginArgument ? services.loginArgument() : std::string());

  UserId(buffer.readUTF());
  roleName = buffer.readUTF();
  const std::string corpsId = buffer.readUTF();
  if (PlayerFeatures* f = playerFeatures().For("SetCorpsId")) f->SetCorpsId(corpsId);
  if (!corpsId.empty() && services.setPushTags) {
    services.setPushTags({services.currentLanguage ? services.currentLanguage() : std::string(), corpsId});
  }
  // Unused value, read only to reach the next field.
  buffer.readInt();
  militaryIntegral = buffer.readInt();
  darkMatter = buffer.readInt();
  chapter = buffer.readByte();
  RemainSafeTime(buffer.readInt());
  // The new cool-downs are read whole before the old ones are stopped, so a throw in between
  // leaves the held map untouched.
  auto cds = bytesReadSafeTimeCDMap(buffer);
  for (auto& [sid, cd] : safeTimeCDMap_) StopTimer(cd);
  safeTimeCDMap_ = std::move(cds);
  Metal(buffer.readInt());
  Crystal(buffer.readInt());
  // The buffer carries a delay and the member holds a point on the timer clock: 30 read at clock
  // 100 gives 130.
  nextEnergyIncrTime = timerNow() + static_cast<float>(buffer.readByte_());
  Coin(buffer.readInt());
  buffer.readByte();
  const std::int8_t workers = buffer.readByte();
  const bool extraWorker = buffer.readBool();
  if (PlayerFeatures* f = playerFeatures().For("SetWorkers")) f->SetWorkers(workers, extraWorker);
  exp = buffer.readInt();
  LevelSid(buffer.readShort());
  // Placed after LevelSid because the argument carries the level along with the user id, joined by
  // a comma.
  if (services.callHost && services.accountPlatform && services.accountPlatform() == 27) {
    services.callHost("qlmLoginSuc", fmt::format("{},{}", userId_, Level()));
  }
  HonorSid(buffer.readShort());
  Score(buffer.readShort());
  UseFlagShipType(buffer.readByte());
  iconIndex = buffer.readByte_();
  gender = buffer.readByte_();
  Mine(buffer.readInt());
  Buildings(bytesReadBuildings(buffer));
  sections.shipyardPipelines(buffer);
  sections.ammoPipelines(buffer);
  if (PlayerFeatures* f = playerFeatures().For("ClearBlueprints")) f->ClearBlueprints();
  sections.ownedShips(buffer);
  bytesReadShipTechs(buffer);
  FlagShips(bytesReadFlagShip(buffer));
  sections.ammos(buffer);
  sections.ammoTechs(buffer);
  bytesReadFlagTechs(buffer);
  sections.attackFleets(buffer);
  fieldStarsNum1 = buffer.readShort();
  fieldStarsNumTotal1 = buffer.readShort();
  fieldStars = bytesReadFieldStars(buffer);
  unlock_newStar = buffer.readShort();
  fieldStarsNum2 = buffer.readShort();
  fieldStarsNumTotal2 = buffer.readShort();
  fieldStars2 = bytesReadFieldStars(buffer);
  sections.turrets(buffer);
  // Must come before byteReadScvEvent: its repair and upgrade jobs find their station by uid in
  // this list, and an upgrade job without a station is stopped. False makes every station a fresh
  // instance.
  ColonizeStationList(bytesReadColonizeStationList(buffer, false));
  byteReadScvEvent(buffer);
  bytesReadAchievments(buffer);
  buffer.readBool();
  bytesReadMissionsEvent(buffer);
  bytesReadMissions(buffer);
  reports_ = bytesReadReports(buffer);
  mails_ = bytesReadMails(buffer);
  bytesReadHulks(buffer);
  EquipStorageBytesRead(buffer);
  bytesReadBuffActiveEvents(buffer);
  sections.guards(buffer);
  GeneralManager::Initialize();
  contribute = buffer.readInt();
  buffer.readInt();
  // A second report list closes the record and replaces the one read earlier.
  reports_ = bytesReadReports(buffer);
  return *this;
}

// Collects the timers this record holds, leaving out empty ones. ReadSnapshot relies on it through
// stopHeldJobTimers, so a new timer member has to be added here or it would run on beside its
// successor after a snapshot.
std::vector<std::shared_ptr<TimeEvent>> Player::heldTimers() const {
  std::vector<std::shared_ptr<TimeEvent>> timers;
  auto add = [&](const std::shared_ptr<TimeEvent>& t) {
    if (t) timers.push_back(t);
  };
  add(safeTimeEvent_);
  for (const auto& [k, t] : safeTimeCDMap_) add(t);
  for (const auto& [k, t] : buffActiveEvents_) add(t);
  for (const auto& [k, t] : metalConvertEvents_) add(t);
  for (const auto& [k, t] : crystalConvertEvents_) add(t);
  for (const auto& [k, t] : techUpgradeEvents_) add(t);
  add(colonizeShipProduceEvent_);
  add(colonizeShipFixEvent_);
  add(missionRefreshEvent);
  if (buildings_) {
    for (const auto& [k, b] : *buildings_) add(b->upgradeEvent);
  }
  if (flagShips_) {
    for (const auto& [k, s] : *flagShips_) add(s->repairEvent);
  }
  for (const auto* stars : {&fieldStars, &fieldStars2}) {
    for (const auto& [k, s] : *stars) add(s->refreshEvent);
  }
  if (colonizeStationList_) {
    for (const auto& s : *colonizeStationList_) {
      if (s) add(s->colonizeUpgradeEvent);
    }
  }
  return timers;
}

void Player::stopHeldJobTimers() {
  // heldTimers returns its own list of shared pointers, so the loop does not walk the player's
  // maps while timers are being stopped.
  for (const auto& t : heldTimers()) StopTimer(t);
}

Player& Player::ReadSnapshot(ByteBuffer& buffer, SnapshotSource source) {
  // Login releases the timer manager itself; any other source stops just the timers the held
  // player lists. Either must happen before bytesRead, which creates the new ones.
  if (source == SnapshotSource::Login) {
    TimeEventManager::Instance().Release();
  } else if (player) {
    // The record's jobs are read again below; the old countdowns must not run beside them.
    player->stopHeldJobTimers();
  }
  // An existing player object is refilled, not replaced, so its former props are still there for
  // BytesReadProps to compare with.
  if (!player) player = std::make_shared<Player>();
  return player->bytesRead(buffer);
}
