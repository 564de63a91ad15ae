/*
 * Keeps the player's owned collections: whole-map setters, edits of single entries by key, and the
 * lookups over them. Whole-map setters mostly store first and then broadcast, so listeners find
 * the new value already held. Entries that carry a running job have their timer stopped when they
 * are replaced or removed, with pointer identity deciding whether a job really changed. Prop and
 * gear numbers are absolute values that overwrite the held ones. Refine ship jobs stand apart, in
 * one static map shared by all Player objects.
 */
#include "player/Player.h"

#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/PlayerFeatures.h"
#include "player/map/Slg.h"
#include "player/match3v3/Slg3v3Manager.h"

using Corvane::Net::ByteBuffer;

namespace {

// Does nothing when no feature object answers to the name, so the edits below work without one.
void refreshEffect(std::int8_t buildingType) {
  if (PlayerFeatures* f = playerFeatures().For("RefreshStationEffect")) f->RefreshStationEffect(buildingType);
}

// Stores the entry under its key; a replaced entry's timer stops so that no
// job runs twice.
template <class Map, class Value>
void replaceTimer(Map& map, const typename Map::key_type& key, Value value) {
  auto it = map.find(key);
  if (it != map.end()) {
    // Storing the same object again must leave its timer running, so only a different one is
    // stopped.
    if (it->second != value) StopTimer(it->second);
    it->second = std::move(value);
  } else {
    map.emplace(key, std::move(value));
  }
}

template <class Map>
void eraseTimer(Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  if (it == map.end()) return;
  // Stop comes before erase, because the erase drops the map's pointer to the job. An absent key
  // changes nothing.
  StopTimer(it->second);
  map.erase(it);
}

}  // namespace

// Compares jobs by pointer. If type 21 holds job A and the new map's type 21 also carries A, the
// timer runs on; if it carries B, or has no type 21, A stops. A null map stops every held job, and
// passing the map already held skips the comparison.
void Player::Buildings(std::shared_ptr<BuildingMap> map) {
  if (buildings_ && buildings_ != map) {
    for (const auto& [type, old] : *buildings_) {
      if (!old || !old->upgradeEvent) continue;
      const auto it = map ? map->find(type) : BuildingMap::iterator{};
      // The test of map comes first because without a map the iterator is only a default one and
      // must not be compared.
      const bool kept = map && it != map->end() && it->second && it->second->upgradeEvent == old->upgradeEvent;
      if (!kept) StopTimer(old->upgradeEvent);
    }
  }
  buildings_ = std::move(map);
  Messenger::Broadcast(EGameEvent::E_buildingsChangeEvent, buildings_);
}

std::shared_ptr<Player::BuildingMap> Player::RealBuildings() const {
  if (Slg::instance().In3V3()) return Slg3v3Manager::BuildingsView();
  return buildings_;
}

void Player::FlagShips(std::shared_ptr<ShipMap> map) {
  flagShips_ = std::move(map);
  Messenger::Broadcast(EGameEvent::E_flagShipsChange, flagShips_);
}

void Player::GearDic(std::shared_ptr<PropMap> map) {
  gearDic_ = std::move(map);
  Messenger::Broadcast(EGameEvent::E_gearChange);
}

Player::StationList& Player::ColonizeStationList() {
  // The setter may store null, so the list is created here on demand. The returned reference lasts
  // only while that list is held; don't keep it across a call of the setter.
  if (!colonizeStationList_) colonizeStationList_ = std::make_shared<StationList>();
  return *colonizeStationList_;
}

void Player::ColonizeStationList(std::shared_ptr<StationList> list) {
  colonizeStationList_ = std::move(list);
  Messenger::Broadcast(EGameEvent::E_colonizeStationListChange, colonizeStationList_);
}

void Player::Missions(std::shared_ptr<MissionMap> map) {
  missions_ = std::move(map);
  Messenger::Broadcast(EGameEvent::E_missionsChange, missions_);
}

void Player::ColonizeShipProduceEvent(std::shared_ptr<::ColonizeShipProduceEvent> event) {
  if (colonizeShipProduceEvent_ != event) StopTimer(colonizeShipProduceEvent_);
  // Stored before the refreshes, since the factory refresh below reads the new job from the
  // member. A null event clears the job and is passed on as ship row 0.
  colonizeShipProduceEvent_ = std::move(event);
  refreshEffect(BLD_COLONIZE_FACTORY);
  if (PlayerFeatures* f = playerFeatures().For("RefreshColonizeFactory")) {
    f->RefreshColonizeFactory(colonizeShipProduceEvent_ ? colonizeShipProduceEvent_->shipSid : 0);
  }
}

void Player::ColonizeShipFixEvent(std::shared_ptr<::ColonizeShipFixEvent> event) {
  if (colonizeShipFixEvent_ != event) StopTimer(colonizeShipFixEvent_);
  colonizeShipFixEvent_ = std::move(event);
}

Player::HourglassList& Player::TimeHourglassList() {
  // The rows are cloned on the first call only; later calls return the same list with whatever
  // counts it has come to hold.
  if (!timeHourglassList_) {
    timeHourglassList_ = std::make_unique<HourglassList>();
    if (const SampleFactory* t = SampleFactoryComponent::CurrentTables()) {
      for (std::size_t i = 0; i < t->timeHourglassSample.Count(); ++i) {
        // Copies: the held counts are the player's, never the shared rows'.
        timeHourglassList_->push_back(std::static_pointer_cast<TimeHourglass>(t->timeHourglassSample.Item(i)->Clone()));
      }
    }
  }
  return *timeHourglassList_;
}

Player::RefineEventMap& Player::RefineShipUpEvents() {
  static RefineEventMap map;
  return map;
}

// Sets the number, it doesn't add. With 5 held, a number of 3 leaves 3 and a number of 0 removes
// the entry. A row not held yet is first inserted as an instance from the table.
void Player::applyPropNumber(std::shared_ptr<PropMap>& map, std::int16_t sid, std::int32_t number) {
  if (!map) map = std::make_shared<PropMap>();
  auto it = map->find(sid);
  if (it != map->end()) {
    it->second->number(number);
  } else {
    const SampleFactory* t = SampleFactoryComponent::CurrentTables();
    auto copy = t ? t->propsSample.getInstance(sid) : nullptr;
    if (!copy) return;
    copy->number(number);
    it = map->emplace(sid, copy).first;
  }
  // One check serves both branches: a new row given 0 is inserted above and erased again here.
  if (it->second->number() < 1) map->erase(it);
}

void Player::ModifyProps(std::int16_t sid, std::int32_t number) {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  // The table is asked even for a prop already held, so a row it lacks leaves the held number as
  // it was.
  if (!t || !t->propsSample.get(sid)) return;
  applyPropNumber(propDic_, sid, number);
}

void Player::ModifyProps(ByteBuffer& buffer) {
  // Numbers are absolute, so a row listed twice ends with its last number.
  for (const auto& [sid, number] : ReadRowNumbers(buffer)) ModifyProps(sid, number);
}

Player::RowNumbers Player::ReadRowNumbers(ByteBuffer& buffer) {
  // The count is unsigned, 0 to 255, so the cast for reserve can't turn a negative into a huge
  // size. A count of 2 means 2 * (2 + 4) = 12 bytes follow.
  const int n = buffer.readByte_();
  RowNumbers read;
  read.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Read in its own statement because C++ doesn't fix the order in which call arguments are
    // evaluated; both reads inside emplace_back could swap the fields.
    const std::int16_t sid = buffer.readShort();
    read.emplace_back(sid, buffer.readInt());
  }
  return read;
}

bool Player::CheckProps(std::int16_t sid, std::int32_t number) const {
  // The entry must exist: asking for 0 of a prop that isn't held gives false, although GetPropNum
  // returns 0 for it.
  return propDic_ && propDic_->count(sid) && GetPropNum(sid) >= number;
}

std::int32_t Player::GetPropNum(std::int16_t sid) const {
  if (!propDic_) return 0;
  auto it = propDic_->find(sid);
  return it == propDic_->end() ? 0 : it->second->number();
}

void Player::ModifyGears(std::int16_t sid, std::int32_t number) {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  if (!t || !t->propsSample.get(sid)) return;
  applyPropNumber(gearDic_, sid, number);
  Messenger::Broadcast(EGameEvent::E_gearChange);
}

void Player::ModifyGears(ByteBuffer& buffer) {
  // Each pair whose row the table knows broadcasts E_gearChange by itself, so a list of three such
  // gears announces three times.
  for (const auto& [sid, number] : ReadRowNumbers(buffer)) ModifyGears(sid, number);
}

bool Player::CheckGears(std::int16_t sid, std::int32_t number) const { return GetGears(sid) && GetGearsNum(sid) >= number; }

std::int32_t Player::GetGearsNum(std::int16_t sid) const {
  auto gear = GetGears(sid);
  return gear ? gear->number() : 0;
}

std::shared_ptr<Props> Player::GetGears(std::int16_t sid) const {
  if (!gearDic_) return nullptr;
  auto it = gearDic_->find(sid);
  return it == gearDic_->end() ? nullptr : it->second;
}

std::shared_ptr<Equipment> Player::GetEquipment(std::int32_t uid) const {
  if (!equipDic_) return nullptr;
  auto it = equipDic_->find(uid);
  return it == equipDic_->end() ? nullptr : it->second;
}

void Player::AddEquipment(const std::shared_ptr<Equipment>& item) {
  if (!item) return;
  if (!equipDic_) equipDic_ = std::make_shared<EquipMap>();
  // try_emplace keeps the item already held under this uid; use ReplaceEquipment to exchange it.
  equipDic_->try_emplace(item->UID, item);
}

std::shared_ptr<Equipment> Player::AddEquipment(std::int32_t equipUid, std::int16_t equipSid) {
  const SampleFactory* t = SampleFactoryComponent::CurrentTables();
  auto copy = t ? t->equipmentSample.getInstance(equipSid) : nullptr;
  if (!copy) return nullptr;
  // Must be set before the add below, which takes the map key from it.
  copy->UID = equipUid;
  copy->IsNew = true;
  AddEquipment(copy);
  return copy;
}

void Player::RemoveEquipment(std::int32_t uid) {
  if (equipDic_) equipDic_->erase(uid);
}

void Player::ReplaceEquipment(std::int32_t uid, const std::shared_ptr<Equipment>& item) {
  if (!equipDic_) return;
  auto it = equipDic_->find(uid);
  // Only an existing entry is exchanged; an unknown uid adds nothing.
  if (it != equipDic_->end()) it->second = item;
}

void Player::AddBuffActiveEvent(ByteBuffer& buffer) {
  auto buff = bytesReadBuffActiveEvent(buffer);
  // find gives a pointer to the stored value, so a renewed buff is overwritten in place rather
  // than removed and inserted again.
  auto* held = buffActiveEvents_.find(buff->buffSid);
  if (held) {
    StopTimer(*held);
    *held = buff;
  } else {
    buffActiveEvents_.insert(buff->buffSid, buff);
  }
}

void Player::RefreshAllBuff(ByteBuffer& buffer) {
  // The timers must stop before the clear, which drops the pointers this loop needs.
  for (auto& [sid, buff] : buffActiveEvents_) StopTimer(buff);
  buffActiveEvents_.clear();
  bytesReadBuffActiveEvents(buffer);
  Messenger::Broadcast(EGameEvent::E_BuffActiveEventsChange);
}

std::shared_ptr<TechUpgradeEvent> Player::AddTechUpgradeEvent(ByteBuffer& buffer) {
  auto event = bytesReadTechUpgradeEvent(buffer);
  // A record with tech id 0 yields no event, and then the building's effect stays untouched.
  if (event) refreshEffect(BLD_TECH);
  return event;
}

void Player::RemoveTechUpgradeEvent(std::int16_t techSid) {
  if (!techUpgradeEvents_.count(techSid)) return;
  eraseTimer(techUpgradeEvents_, techSid);
  refreshEffect(BLD_TECH);
}

std::shared_ptr<TechUpgradeEvent> Player::GetTechUpgradeEvent(std::int16_t techSid) const {
  auto it = techUpgradeEvents_.find(techSid);
  return it == techUpgradeEvents_.end() ? nullptr : it->second;
}

// Keeps one job per resource, whatever its pipeline: with metal held on pipeline 1, adding metal
// on pipeline 3 stops the first and leaves only 3. Adding the same event again doesn't stop it.
void Player::AddMineEvent(std::int32_t pipeline, const std::shared_ptr<MineConvertEvent>& event) {
  const bool crystal = event && event->myType == 2;
  MineEventMap& map = crystal ? crystalConvertEvents_ : metalConvertEvents_;
  for (auto& [key, held] : map) {
    if (held != event) StopTimer(held);
  }
  map.clear();
  map.emplace(pipeline, event);
  refreshEffect(crystal ? BLD_CRYSTAL_STORE : BLD_METAL_STORE);
}

// A type 2 request whose pipeline isn't in the crystal map goes on to the metal map, the same
// order GetMineEvent searches in.
void Player::RemoveMineEvent(std::int32_t pipeline, std::int32_t type) {
  if (type == 2 && crystalConvertEvents_.count(pipeline)) {
    eraseTimer(crystalConvertEvents_, pipeline);
    refreshEffect(BLD_CRYSTAL_STORE);
    return;
  }
  eraseTimer(metalConvertEvents_, pipeline);
  refreshEffect(BLD_METAL_STORE);
}

std::shared_ptr<MineConvertEvent> Player::GetMineEvent(std::int32_t pipeline, std::int32_t type) const {
  if (type == 2) {
    auto it = crystalConvertEvents_.find(pipeline);
    if (it != crystalConvertEvents_.end()) return it->second;
  }
  auto it = metalConvertEvents_.find(pipeline);
  return it == metalConvertEvents_.end() ? nullptr : it->second;
}

void Player::AddRefineShipUpgradeEvent(const std::shared_ptr<RefineShipUpEvent>& event) {
  if (!event) return;
  // The job held under the same key is stopped before the new one takes its worker.
  replaceTimer(RefineShipUpEvents(), event->key(), event);
  occupyWorker(event);
}

void Player::RemoveRefineShipUpgradeEvent(const std::string& key) { eraseTimer(RefineShipUpEvents(), key); }

void Player::RemoveRefineShipUpgradeEvent(std::int32_t refineShipUid, std::int32_t colonizeUid, std::int8_t type) {
  // CreateKey takes the colonize uid first and the refine ship uid last, the reverse of this
  // method's parameters. Both are int32, so a swap would compile and simply miss the entry.
  RemoveRefineShipUpgradeEvent(RefineShipUpEvent::CreateKey(colonizeUid, type, refineShipUid));
}

std::shared_ptr<RefineShipUpEvent> Player::GetRefineShipUpgradeEvent(std::int32_t refineShipUid,
                                                                    std::int32_t colonizeUid, std::int8_t type) {
  auto& map = RefineShipUpEvents();
  auto it = map.find(RefineShipUpEvent::CreateKey(colonizeUid, type, refineShipUid));
  return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<ColonizeStation> Player::getColonizeStationNotInSLGByUID(std::int32_t uid) {
  for (const auto& s : ColonizeStationList()) {
    if (s && s->uid == uid) return s;
  }
  return nullptr;
}

std::shared_ptr<ColonizeStation> Player::getColonizeStationByUID(std::int32_t uid) {
  // The player's own list wins; the feature is asked only when the uid isn't there.
  if (auto s = getColonizeStationNotInSLGByUID(uid)) return s;
  PlayerFeatures* f = playerFeatures().For("SlgColonizeStation");
  return f ? f->SlgColonizeStation(uid) : nullptr;
}

std::shared_ptr<ColonizeStation> Player::getColonizeStationByState(std::int8_t state) {
  for (const auto& s : ColonizeStationList()) {
    // Matches the full state or its last decimal digit: a station in state 12 answers to 12 and to
    // 2, but one in state 2 doesn't answer to 12. The first match in list order is returned.
    if (s && (s->state == state || s->state % 10 == state)) return s;
  }
  return nullptr;
}

std::shared_ptr<ColonizeStation> Player::GetRankColonizeStation() {
  for (const auto& s : ColonizeStationList()) {
    if (s && (s->state == CS_RANKING_Free || s->state == CS_RANKING_DH)) return s;
  }
  return nullptr;
}

std::shared_ptr<ColonizeStation> Player::getColonizeStationByPlanet(std::int32_t planetId) {
  for (const auto& s : ColonizeStationList()) {
    if (s && s->planetId == planetId) return s;
  }
  return nullptr;
}

void Player::addColonizeStation(const std::shared_ptr<ColonizeStation>& station) {
  if (station) ColonizeStationList().push_back(station);
}

// Removes the first station with this uid. addColonizeStation doesn't look for duplicates, so a
// second one would stay.
void Player::removeColonizeStation(std::int32_t uid) {
  auto& list = ColonizeStationList();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it && (*it)->uid == uid) {
      list.erase(it);
      // Leaves at once, since the erase has invalidated the iterator.
      return;
    }
  }
}

// A running maximum kept in the member: with levels 3 and 5 it returns 5, and still 5 after the
// level 5 station is removed.
std::int32_t Player::GetMaxColonizeStationLevel() {
  for (const auto& s : ColonizeStationList()) {
    if (s && s->level > maxColonizeStationLevel) maxColonizeStationLevel = s->level;
  }
  return maxColonizeStationLevel;
}

void Player::UpdateShipState(std::int32_t uid) {
  // Changes the shared station object itself, which may also be one the feature supplied, and
  // broadcasts nothing.
  if (auto s = getColonizeStationByUID(uid)) s->state = CS_REPAIRING;
}

// The caller chooses which star map is written. A star with the same sid is replaced, and the
// event goes out either way.
void Player::refreshFieldStars(StarMap& map, const std::shared_ptr<FieldStar>& star) {
  if (!star) return;
  map[star->sid] = star;
  Messenger::Broadcast(EGameEvent::E_fieldStarRefresh, star);
}

bool Player::ContainsMission(std::int16_t sid) const { return missions_ && missions_->contains(sid); }
