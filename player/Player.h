#pragma once
// The local player's state as the game server last reported it. One record,
// held in Player::player, created by the first login snapshot and refilled by
// every later one. Setters announce on the event bus as each states.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "platform/containers/OrderedMap.h"
#include "player/OwnedRecords.h"
#include "player/PlayerTimers.h"

class MonthCardData;

enum class PlayerResType : std::int32_t { Crystal = 1, Metal = 2, Energy = 4, CorpsMerit = 5, Coin = 6 };

// Which reply carried a snapshot: only the login reply drops every timer first.
enum class SnapshotSource { Login, ShipBuildOver, BattleRollback };

// One owned building record as the wire carries it: the row id, then the
// running job when there is one. Read whole before anything is applied.
struct OwnedBuildingRecord {
  std::int16_t sid = 0;
  bool hasTimer = false;
  std::int8_t buildingType = 0;
  bool isBorn = false;
  std::int32_t remaining = 0;
  std::int32_t total = 0;

  static OwnedBuildingRecord Read(Corvane::Net::ByteBuffer& buffer);
  // The part after the row id, for replies that carry the id on its own.
  static OwnedBuildingRecord ReadAfterSid(Corvane::Net::ByteBuffer& buffer, std::int16_t sid);
  // A copy of the record's row with its job started (and its worker taken),
  // or none, logged, when the row id names no building row.
  std::shared_ptr<Building> Apply() const;
};

// The worker job block as read, held apart from the player record until
// applied. Its timers run from the read on; a block dropped unapplied stops
// them, so a body cut short after it changes no job.
struct ScvEventBlock {
  std::function<void()> turretTimers, guardTimers;
  std::vector<std::shared_ptr<TechUpgradeEvent>> techs;
  std::shared_ptr<ColonizeShipProduceEvent> produce;
  std::shared_ptr<ColonizeShipFixEvent> fix;
  std::vector<std::shared_ptr<ColonizeShipUpgradeEvent>> upgrades;
  std::vector<std::shared_ptr<MineConvertEvent>> conversions;
  bool applied = false;

  ScvEventBlock() = default;
  ScvEventBlock(ScvEventBlock&&) = default;
  ScvEventBlock& operator=(ScvEventBlock&&) = delete;
  ~ScvEventBlock();
};

class Player : public std::enable_shared_from_this<Player> {
 public:
  static std::shared_ptr<Player> player;

  // Building types the record reads.
  static constexpr std::int8_t BLD_COMMAND_CENTER = 1, BLD_CRYSTAL_STORE = 6, BLD_METAL_STORE = 7, BLD_TECH = 21,
                               BLD_HANGAR = 57, BLD_COLONIZE_FACTORY = 80;
  // Colonize-station states, under the names the player's callers use.
  using CS = ColonizeStation::State;
  static constexpr CS CS_NONE = CS::NONE, CS_FREE = CS::FREE, CS_DEFEND_HOME = CS::DEFEND_HOME,
                      CS_SLGMAP = CS::SLGMAP, CS_BROKEN = CS::BROKEN, CS_REPAIRING = CS::REPAIRING,
                      CS_UPGRADING = CS::UPGRADING, CS_CANCELUPGRADE = CS::CANCELUPGRADE,
                      CS_RANKING_Free = CS::RANKING_Free, CS_RANKING_DH = CS::RANKING_DH;

  using BuildingMap = std::map<std::int8_t, std::shared_ptr<Building>>;
  using ShipMap = std::map<std::int8_t, std::shared_ptr<Ship>>;
  using PropMap = std::map<std::int16_t, std::shared_ptr<Props>>;
  using EquipMap = std::map<std::int32_t, std::shared_ptr<Equipment>>;
  // Cells follow the table's order.
  using BuffMap = plat::OrderedMap<std::int16_t, std::shared_ptr<BuffActiveEvent>>;
  using TechEventMap = std::map<std::int16_t, std::shared_ptr<TechUpgradeEvent>>;
  using MineEventMap = std::map<std::int32_t, std::shared_ptr<MineConvertEvent>>;
  using RefineEventMap = std::map<std::string, std::shared_ptr<RefineShipUpEvent>>;
  using StationList = std::vector<std::shared_ptr<ColonizeStation>>;
  using StarMap = std::map<std::int16_t, std::shared_ptr<FieldStar>>;
  // In arrival order: the guide's load scan takes the first guide mission.
  using MissionMap = plat::OrderedMap<std::int16_t, std::shared_ptr<Mission>>;
  using AchievementMap = plat::OrderedMap<std::int16_t, std::shared_ptr<Achievement>>;
  using SafeTimeCDMapType = std::map<std::int16_t, std::shared_ptr<SafeTimeCD>>;
  using HourglassList = std::vector<std::shared_ptr<TimeHourglass>>;
  using MailList = std::vector<std::shared_ptr<Mail>>;
  using ReportList = std::vector<std::shared_ptr<BattleReport>>;

  Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  virtual ~Player();

  // ---- scalar state ----
  std::string roleName;
  std::uint8_t gender = 0;
  std::int8_t chapter = 0;
  bool hasGetGift = false;
  bool hasGetMonthCard = false;
  // The last month-card reward pushed, or none.
  std::shared_ptr<MonthCardData> monthCardData;
  std::int32_t militaryIntegral = 0;
  std::int32_t darkMatter = 0;
  std::int32_t maxColonizeStationLevel = 0;
  std::int32_t exp = 0;
  std::int32_t playerRankIndex = 0;
  std::uint8_t NewReport = 0;
  std::uint8_t iconIndex = 0;
  std::int32_t rankID = 0;
  std::string rankTime;
  std::int32_t bossCrystal = 0;
  float nextEnergyIncrTime = 0;
  std::string zoneName;
  std::int32_t contribute = 0;

  // Plain properties.
  std::int32_t Mine() const { return mine_; }
  void Mine(std::int32_t v) { mine_ = v; }
  std::int32_t Score() const { return score_; }
  void Score(std::int32_t v) { score_ = v; }
  std::int32_t SoloScore() const { return soloScore_; }
  void SoloScore(std::int32_t v) { soloScore_ = v; }
  std::int16_t SoloSegmentSid() const { return soloSegmentSid_; }
  void SoloSegmentSid(std::int16_t v) { soloSegmentSid_ = v; }
  std::int32_t Blueprintboxpropsnum() const { return blueprintboxpropsnum_; }
  void Blueprintboxpropsnum(std::int32_t v) { blueprintboxpropsnum_ = v; }
  std::int32_t MaxLevel() const { return maxLevel_; }
  void MaxLevel(std::int32_t v) { maxLevel_ = v; }
  std::int32_t InMine() const { return inMine_; }
  void InMine(std::int32_t v) { inMine_ = v; }
  std::int32_t HarvestTime() const { return harvestTime_; }
  void HarvestTime(std::int32_t v) { harvestTime_ = v; }
  std::int32_t OutMine() const { return outMine_; }
  void OutMine(std::int32_t v) { outMine_ = v; }

  // Announcing on every set, also when unchanged.
  std::int32_t Coin() const { return coin_; }
  void Coin(std::int32_t v);
  std::int32_t Metal() const { return metal_; }
  void Metal(std::int32_t v);
  std::int32_t Crystal() const { return crystal_; }
  void Crystal(std::int32_t v);
  std::int32_t MatchCrystal() const { return matchCrystal_; }
  void MatchCrystal(std::int32_t v);
  std::int32_t Contribute() const { return contribute; }
  void Contribute(std::int32_t v);
  std::int32_t BlueprintDisplaceCoin() const { return blueprintDisplaceCoin_; }
  void BlueprintDisplaceCoin(std::int32_t v);
  std::int32_t BlueprintSkillDisplaceCoin() const { return blueprintSkillDisplaceCoin_; }
  void BlueprintSkillDisplaceCoin(std::int32_t v);
  std::int32_t BlueprintAttrDisplaceCoin() const { return blueprintAttrDisplaceCoin_; }
  void BlueprintAttrDisplaceCoin(std::int32_t v);
  std::int32_t Exp() const { return exp; }
  void Exp(std::int32_t v);
  std::int16_t HonorSid() const { return honorSid_; }
  void HonorSid(std::int16_t v);
  std::int32_t MilitaryIntegral() const { return militaryIntegral; }
  void MilitaryIntegral(std::int32_t v);
  // Announcing only on change.
  std::int32_t giftDay() const { return giftDay_; }
  void giftDay(std::int32_t v);
  std::int8_t UseFlagShipType() const { return useFlagShipType_; }
  void UseFlagShipType(std::int8_t v);
  // Announces E_levelChange only when the row's level is below the stored "Level".
  std::int16_t LevelSid() const { return levelSid_; }
  void LevelSid(std::int16_t v);

  const std::string& UserId() const { return userId_; }
  void UserId(const std::string& v);
  std::int32_t ZoneIndex() const { return zoneIndex_; }
  void ZoneIndex(std::int32_t v);
  std::int32_t RemainSafeTime() const { return remainSafeTime_; }
  void RemainSafeTime(std::int32_t seconds);
  const std::shared_ptr<SafeTimeEvent>& safeTimeEvent() const { return safeTimeEvent_; }
  SafeTimeCDMapType& SafeTimeCDMap() { return safeTimeCDMap_; }
  void SafeTimeCDMap(SafeTimeCDMapType map) { safeTimeCDMap_ = std::move(map); }

  // Derived values; 0 when the rows are missing.
  std::int32_t Level() const;
  std::int32_t ExpMax() const;
  std::int32_t HonorLevel() const;

  // Caps and checks.
  std::int32_t getMetalCap() const;
  std::int32_t getCrystalCap() const;
  std::int32_t getEnergyCap() const;
  std::int32_t getMaxShipCap() const;
  bool IsResFull(PlayerResType type) const;
  // Whether the held record holds the amount; when not, offers the way to get the rest.
  static bool CheckPlayerRes(PlayerResType type, std::int32_t amount);
  // Sends the resource proofreading request when crystal or metal passed its cap.
  void ProofreadIfOverCap() const;

  // Texts.
  static std::string GetZoneName(std::int32_t index);
  static std::string getHornorIcon(std::int32_t level);
  // The portrait sprite of the held record's icon index; "Head_1" without a record.
  static std::string GetMyHead();
  static std::array<std::int32_t, 4> getData(std::int32_t seconds);
  static std::string getTime(std::int32_t seconds);
  static std::string getRemainTime(std::int32_t seconds);
  static std::string getShopTime(std::int32_t seconds);
  static std::int32_t getTimeCost(float seconds);
  static std::int32_t GetShipTimeCost(float seconds);
  virtual std::string ToString() const;

  // ---- owned collections ----
  const std::shared_ptr<BuildingMap>& Buildings() const { return buildings_; }
  // Replaces the buildings; the jobs of replaced copies that the new map does
  // not hold stop, so none of them sends its time-over.
  void Buildings(std::shared_ptr<BuildingMap> map);
  // The 3v3 game's buildings while in one.
  std::shared_ptr<BuildingMap> RealBuildings() const;
  const std::shared_ptr<ShipMap>& FlagShips() const { return flagShips_; }
  void FlagShips(std::shared_ptr<ShipMap> map);
  const std::shared_ptr<PropMap>& PropDic() const { return propDic_; }
  void PropDic(std::shared_ptr<PropMap> map) { propDic_ = std::move(map); }
  const std::shared_ptr<PropMap>& GearDic() const { return gearDic_; }
  void GearDic(std::shared_ptr<PropMap> map);
  const std::shared_ptr<EquipMap>& EquipDic() const { return equipDic_; }
  void EquipDic(std::shared_ptr<EquipMap> map) { equipDic_ = std::move(map); }
  StationList& ColonizeStationList();
  void ColonizeStationList(std::shared_ptr<StationList> list);
  const std::shared_ptr<MissionMap>& Missions() const { return missions_; }
  void Missions(std::shared_ptr<MissionMap> map);
  const std::shared_ptr<AchievementMap>& Achievments() const { return achievments_; }
  void Achievments(std::shared_ptr<AchievementMap> map) { achievments_ = std::move(map); }
  BuffMap& BuffActiveEvents() { return buffActiveEvents_; }
  const MineEventMap& MetalConvertEvents() const { return metalConvertEvents_; }
  const MineEventMap& CrystalConvertEvents() const { return crystalConvertEvents_; }
  const TechEventMap& TechUpgradeEvents() const { return techUpgradeEvents_; }
  const std::shared_ptr<::ColonizeShipProduceEvent>& ColonizeShipProduceEvent() const { return colonizeShipProduceEvent_; }
  void ColonizeShipProduceEvent(std::shared_ptr<::ColonizeShipProduceEvent> event);
  const std::shared_ptr<::ColonizeShipFixEvent>& ColonizeShipFixEvent() const { return colonizeShipFixEvent_; }
  void ColonizeShipFixEvent(std::shared_ptr<::ColonizeShipFixEvent> event);
  HourglassList& TimeHourglassList();
  static RefineEventMap& RefineShipUpEvents();

  StarMap fieldStars, fieldStars2;
  std::int16_t fieldStarsNum1 = 0, fieldStarsNumTotal1 = 0, fieldStarsNum2 = 0, fieldStarsNumTotal2 = 0;
  std::int16_t unlock_newStar = 0;
  std::vector<SpaceHulk> DebrisList;
  std::shared_ptr<MissionRefreshEvent> missionRefreshEvent;

  // Props and gears: a number below 1 removes the entry; a row the table lacks changes nothing.
  // The buffer forms read their list whole (ReadRowNumbers) before they set any number.
  void ModifyProps(std::int16_t sid, std::int32_t number);
  void ModifyProps(Corvane::Net::ByteBuffer& buffer);
  bool CheckProps(std::int16_t sid, std::int32_t number) const;
  std::int32_t GetPropNum(std::int16_t sid) const;
  void ModifyGears(std::int16_t sid, std::int32_t number);
  void ModifyGears(Corvane::Net::ByteBuffer& buffer);
  bool CheckGears(std::int16_t sid, std::int32_t number) const;
  std::int32_t GetGearsNum(std::int16_t sid) const;
  std::shared_ptr<Props> GetGears(std::int16_t sid) const;
  // An unsigned 8-bit count, then that many (int16 row id, int32 number) pairs, read whole:
  // the layout of the prop, gear and chapter award lists.
  using RowNumbers = std::vector<std::pair<std::int16_t, std::int32_t>>;
  static RowNumbers ReadRowNumbers(Corvane::Net::ByteBuffer& buffer);

  // Equipment by unique id.
  std::shared_ptr<Equipment> GetEquipment(std::int32_t uid) const;
  void AddEquipment(const std::shared_ptr<Equipment>& item);
  std::shared_ptr<Equipment> AddEquipment(std::int32_t equipUid, std::int16_t equipSid);
  void RemoveEquipment(std::int32_t uid);
  void ReplaceEquipment(std::int32_t uid, const std::shared_ptr<Equipment>& item);

  // Buffs. Replacing or clearing an entry stops its timer.
  void AddBuffActiveEvent(Corvane::Net::ByteBuffer& buffer);
  void RefreshAllBuff(Corvane::Net::ByteBuffer& buffer);

  // Research; a replaced or removed entry's timer stops.
  std::shared_ptr<TechUpgradeEvent> AddTechUpgradeEvent(Corvane::Net::ByteBuffer& buffer);
  void RemoveTechUpgradeEvent(std::int16_t techSid);
  std::shared_ptr<TechUpgradeEvent> GetTechUpgradeEvent(std::int16_t techSid) const;

  // Mineral conversion (type 2 crystal, otherwise metal), one entry per resource.
  void AddMineEvent(std::int32_t pipeline, const std::shared_ptr<MineConvertEvent>& event);
  void RemoveMineEvent(std::int32_t pipeline, std::int32_t type);
  std::shared_ptr<MineConvertEvent> GetMineEvent(std::int32_t pipeline, std::int32_t type) const;

  static void AddRefineShipUpgradeEvent(const std::shared_ptr<RefineShipUpEvent>& event);
  static void RemoveRefineShipUpgradeEvent(const std::string& key);
  static void RemoveRefineShipUpgradeEvent(std::int32_t refineShipUid, std::int32_t colonizeUid, std::int8_t type);
  static std::shared_ptr<RefineShipUpEvent> GetRefineShipUpgradeEvent(std::int32_t refineShipUid,
                                                                      std::int32_t colonizeUid, std::int8_t type);

  // Colonize stations.
  std::shared_ptr<ColonizeStation> getColonizeStationByUID(std::int32_t uid);
  std::shared_ptr<ColonizeStation> getColonizeStationNotInSLGByUID(std::int32_t uid);
  std::shared_ptr<ColonizeStation> getColonizeStationByState(std::int8_t state);
  std::shared_ptr<ColonizeStation> GetRankColonizeStation();
  std::shared_ptr<ColonizeStation> getColonizeStationByPlanet(std::int32_t planetId);
  void addColonizeStation(const std::shared_ptr<ColonizeStation>& station);
  void removeColonizeStation(std::int32_t uid);
  std::int32_t GetMaxColonizeStationLevel();
  void UpdateShipState(std::int32_t uid);

  void refreshFieldStars(StarMap& map, const std::shared_ptr<FieldStar>& star);
  bool ContainsMission(std::int16_t sid) const;

  // ---- mail and report lists ----
  ReportList& Reports() { return reports_; }
  void Reports(ReportList list) { reports_ = std::move(list); }
  MailList& Mails() { return mails_; }
  void Mails(MailList list) { mails_ = std::move(list); }
  ReportList bytesReadReports(Corvane::Net::ByteBuffer& buffer);
  static MailList bytesReadMails(Corvane::Net::ByteBuffer& buffer);
  void addReport(const std::shared_ptr<BattleReport>& report);
  void incrMail(const std::shared_ptr<Mail>& mail);
  MailList GetMailsByMailType(std::int32_t displayType) const;
  void ClearMail();
  void SortMailByType(bool Readed);
  void SortMailByTime(bool isAscending);
  void SortUnReadMailByTime(bool isAscending, MailList& target) const;
  void SortReadMailByTime(bool isAscending, MailList& target) const;
  void SortMailByTimeAndByType();
  void SortMailByName();

  // ---- snapshot ----
  // Reads a whole snapshot into this record. Throws a ByteBuffer read error
  // (caught and reported by the pump) when the body is short or a list entry
  // names a row that cannot be skipped; what came before stays applied.
  Player& bytesRead(Corvane::Net::ByteBuffer& buffer);
  // What a reply carrying a snapshot does around the read: the login drops
  // every timer first, the others stop this record's old job timers. Creates
  // the held record when none exists. Returns the held record.
  static Player& ReadSnapshot(Corvane::Net::ByteBuffer& buffer, SnapshotSource source);

  static SafeTimeCDMapType bytesReadSafeTimeCDMap(Corvane::Net::ByteBuffer& buffer);
  // One cool-down record: int16 goods row id, then its timer (started); its end
  // removes it from the held record's map while the map holds it.
  static std::shared_ptr<SafeTimeCD> bytesReadSafeTimeCD(Corvane::Net::ByteBuffer& buffer);
  // A signed 8-bit count, then that many records, read whole before any job starts;
  // a record of an unknown row is logged and skipped.
  static std::shared_ptr<BuildingMap> bytesReadBuildings(Corvane::Net::ByteBuffer& buffer);
  static std::vector<OwnedBuildingRecord> readBuildingRecords(Corvane::Net::ByteBuffer& buffer);
  // The records' buildings with their jobs started; a later record of a type replaces an earlier one.
  static std::shared_ptr<BuildingMap> applyBuildingRecords(const std::vector<OwnedBuildingRecord>& records);
  static void bytesReadShipTechs(Corvane::Net::ByteBuffer& buffer);
  static std::shared_ptr<ShipMap> bytesReadFlagShip(Corvane::Net::ByteBuffer& buffer);
  static void bytesReadFlagTechs(Corvane::Net::ByteBuffer& buffer);
  static StarMap bytesReadFieldStars(Corvane::Net::ByteBuffer& buffer);
  // A colonize station list (int8 count, then row id and record each): with
  // refreshRefine a record of a held station's uid goes into that station.
  std::shared_ptr<StationList> bytesReadColonizeStationList(Corvane::Net::ByteBuffer& buffer, bool refreshRefine);
  // The same list read whole, each station paired with the step that puts its
  // record in; nothing changes until commitColonizeStationList.
  using PendingStations = std::vector<std::pair<std::shared_ptr<ColonizeStation>, std::function<void(ColonizeStation&)>>>;
  PendingStations readColonizeStationList(Corvane::Net::ByteBuffer& buffer, bool refreshRefine);
  static std::shared_ptr<StationList> commitColonizeStationList(PendingStations& pending);
  // The job block (turret timers, research, colonize production, repair and
  // upgrades, conversions, guard timers): read whole, then applied.
  void byteReadScvEvent(Corvane::Net::ByteBuffer& buffer);
  static ScvEventBlock readScvEventBlock(Corvane::Net::ByteBuffer& buffer);
  // Replaces the jobs of the block's kinds with the block's; their timers
  // occupy workers (research and colonize upgrades; the others through their services).
  void applyScvEventBlock(ScvEventBlock& block);
  // One research record: int16 tech id (0: none, nothing follows), then its timer.
  static std::shared_ptr<TechUpgradeEvent> readTechUpgradeEvent(Corvane::Net::ByteBuffer& buffer);
  // Reads one research record and holds its job (a job of the same tech stops).
  std::shared_ptr<TechUpgradeEvent> bytesReadTechUpgradeEvent(Corvane::Net::ByteBuffer& buffer);
  // The conversion list (uint8 count, records), read whole; replaces both maps.
  void ByteReadMineEvent(Corvane::Net::ByteBuffer& buffer);
  void bytesReadAchievments(Corvane::Net::ByteBuffer& buffer);
  // The refresh countdown block; it replaces (and stops) the held countdown.
  void bytesReadMissionsEvent(Corvane::Net::ByteBuffer& buffer);
  // The mission list (int16 count, that many row id and record, int16 chapter
  // row id), read whole; it then replaces the map (E_missionsChange).
  void bytesReadMissions(Corvane::Net::ByteBuffer& buffer);
  void bytesReadHulks(Corvane::Net::ByteBuffer& buffer);
  void EquipStorageBytesRead(Corvane::Net::ByteBuffer& buffer);
  std::shared_ptr<PropMap> BytesReadProps(Corvane::Net::ByteBuffer& buffer) const;
  static std::shared_ptr<PropMap> BytesReadGears(Corvane::Net::ByteBuffer& buffer);
  void bytesReadBuffActiveEvents(Corvane::Net::ByteBuffer& buffer);
  static std::shared_ptr<BuffActiveEvent> bytesReadBuffActiveEvent(Corvane::Net::ByteBuffer& buffer);

  // Every job timer this record holds (research, conversions, colonize jobs,
  // buffs, protection, cool-downs, buildings, flagships, stars, missions).
  std::vector<std::shared_ptr<TimeEvent>> heldTimers() const;

 private:
  void stopHeldJobTimers();
  void holdTechUpgradeEvent(const std::shared_ptr<TechUpgradeEvent>& event);
  static std::vector<std::shared_ptr<MineConvertEvent>> readMineEvents(Corvane::Net::ByteBuffer& buffer);
  void holdMineEvents(const std::vector<std::shared_ptr<MineConvertEvent>>& events);
  void holdColonizeUpgradeEvent(const std::shared_ptr<ColonizeShipUpgradeEvent>& event);
  static std::shared_ptr<PropMap> readPropSection(Corvane::Net::ByteBuffer& buffer, const PropMap* before);
  void applyPropNumber(std::shared_ptr<PropMap>& map, std::int16_t sid, std::int32_t number);

  std::string userId_;
  std::int16_t levelSid_ = 0;
  std::int32_t giftDay_ = 0;
  std::int32_t maxLevel_ = 0;
  std::int32_t inMine_ = 0, harvestTime_ = 0, outMine_ = 0;
  std::int32_t remainSafeTime_ = 0;
  std::int8_t useFlagShipType_ = 0;
  std::int32_t coin_ = 0, metal_ = 0, crystal_ = 0, matchCrystal_ = 0;
  std::int32_t mine_ = 0, score_ = 0;
  std::int16_t honorSid_ = 0;
  std::int32_t soloScore_ = 0;
  std::int16_t soloSegmentSid_ = 0;
  std::int32_t blueprintboxpropsnum_ = 0;
  std::int32_t zoneIndex_ = 0;
  std::int32_t blueprintDisplaceCoin_ = 0, blueprintSkillDisplaceCoin_ = 0, blueprintAttrDisplaceCoin_ = 0;
  std::shared_ptr<SafeTimeEvent> safeTimeEvent_;
  SafeTimeCDMapType safeTimeCDMap_;

  std::shared_ptr<BuildingMap> buildings_;
  BuffMap buffActiveEvents_;
  MineEventMap metalConvertEvents_, crystalConvertEvents_;
  TechEventMap techUpgradeEvents_;
  std::shared_ptr<::ColonizeShipProduceEvent> colonizeShipProduceEvent_;
  std::shared_ptr<::ColonizeShipFixEvent> colonizeShipFixEvent_;
  std::shared_ptr<ShipMap> flagShips_;
  std::shared_ptr<PropMap> propDic_, gearDic_;
  std::shared_ptr<EquipMap> equipDic_;
  std::shared_ptr<StationList> colonizeStationList_;
  std::unique_ptr<HourglassList> timeHourglassList_;
  std::shared_ptr<MissionMap> missions_;
  std::shared_ptr<AchievementMap> achievments_;
  ReportList reports_;
  MailList mails_;
};
