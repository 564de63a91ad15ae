#pragma once
// The model of the map war the player is in: its kind, the board, the known
// cells by cell key, the own and other players' marches, radars, marks, the
// corps buildings on the board, cooldowns and counters, scores and the results
// of an ended war, with the ownership and visibility queries. The map service
// writes it; views read it. One instance for the process. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/containers/OrderedMap.h"
#include "player/map/FleetMarch.h"
#include "player/map/GridPostion.h"
#include "player/map/OtherFleetList.h"
#include "player/map/SlgRecords.h"
#include "player/map/SlgStatus.h"

class Ammo;
class ColonizeStation;
class AtkFleet;
namespace Proto {
class SlgGrid;
class CorpsEndInfo;
class PlayerEndInfo;
class LOGIC_CLIENT_GET_SLG_REPORT;
class LOGIC_CLIENT_SLG_CORPS_DATA;
class LOGIC_CLIENT_GET_RANKING_BOARD;
class LOGIC_CLIENT_SOLO_ENDINFO;
}  // namespace Proto

// One known cell: its server record, refreshed in place so that what views
// attach to the cell survives updates.
class SlgGridInfo {
 public:
  explicit SlgGridInfo(std::shared_ptr<Proto::SlgGrid> record) : data(std::move(record)) {}
  // Never null.
  std::shared_ptr<Proto::SlgGrid> data;
};

// A mark on a cell.
struct SlgMark {
  enum class MarkType : std::int32_t { Normal = 0, Fortress = 1 };
  std::int32_t x = 0;
  std::int32_t y = 0;
  MarkType markType = MarkType::Normal;
};

class Slg {
 public:
  using MarchMap = plat::OrderedMap<std::int32_t, std::shared_ptr<FleetMarch>>;
  using GridMap = plat::OrderedMap<std::int32_t, std::shared_ptr<SlgGridInfo>>;
  template <class T>
  using KeyMap = plat::OrderedMap<std::int32_t, std::shared_ptr<T>>;

  // The countdowns of the listener that the cooldown setters start.
  enum class Countdown : std::int32_t { Radar = 1, SpaceTeleport = 2, ChangeGrid = 3 };

  static Slg& instance();
  static void ResetForTests();

  Slg();

  // Kinds of war.
  bool InSlg() const { return CurSlgType != SlgType::None; }
  bool InCorpsWar() const { return CurSlgType == SlgType::CorpsWar; }
  // Every map war but the corps war: a solo war, a 3v3 war or a camp battle.
  bool InDrillWar() const { return InSlg() && !InCorpsWar(); }
  bool In3V3() const { return CurSlgType == SlgType::Slg3V3War; }
  bool InSoloWar() const { return CurSlgType == SlgType::SoloWar; }
  bool InCampBattle() const { return CurSlgType == SlgType::CampBattle; }

  // Setters with effects.
  std::int32_t Atk_time() const { return atk_time_; }
  // Broadcasts E_SLG_REFRESH_ATK_TIME with the value.
  void Atk_time(std::int32_t value);
  std::int32_t LeftTime() const { return leftTime_; }
  // Refreshes the status bar's remaining-time text first.
  void LeftTime(std::int32_t value);
  std::int32_t UseRadarCD() const { return useRadarCD_; }
  std::int32_t SpaceTpCD() const { return spaceTpCD_; }
  std::int32_t ChangeGridCD() const { return changeGridCD_; }
  // Each starts its countdown when the value turns positive from below 1, then
  // broadcasts E_UISELECT_VALUE_CHANGE (kind, value) whether or not it changed.
  void UseRadarCD(std::int32_t value);
  void SpaceTpCD(std::int32_t value);
  void ChangeGridCD(std::int32_t value);
  std::int32_t EnergyCount() const { return energyCount_; }
  // Broadcasts E_SOLO_ENERGY_CHANGE with the value.
  void EnergyCount(std::int32_t value);
  std::int32_t MaxX() const { return maxX_; }
  void MaxX(std::int32_t value) {
    if (value != maxX_) maxX_ = value;
  }

  // Lookups; null when absent.
  std::shared_ptr<SlgGridInfo> GetGridInfo(std::int32_t key) const;
  std::shared_ptr<SlgGridInfo> GetGridInfo(std::int32_t x, std::int32_t y) const;
  std::shared_ptr<Proto::SlgGrid> GetGridData(std::int32_t key) const;
  std::shared_ptr<Proto::SlgGrid> GetGridData(std::int32_t x, std::int32_t y) const;
  // The stored record without taking a share of it (no reference counting, for the
  // per-cell queries of a refresh); valid only until the cell store changes.
  const Proto::SlgGrid* GridRecord(std::int32_t key) const;
  std::shared_ptr<FleetMarch> GetAtkFleetMarch(std::int32_t uid) const;
  std::shared_ptr<AtkFleet> GetAtkFleet(std::int32_t uid) const;
  std::shared_ptr<FleetMarch> GetColFleetMarch(std::int32_t uid) const;
  std::shared_ptr<FleetMarch> GetColBreak(std::int32_t uid) const;
  std::shared_ptr<FleetColon> GetFleetColon(std::int32_t uid) const;
  // Takes the ticks of every march of the table off the listener (before the table
  // is emptied or replaced).
  static void StopTicks(const MarchMap& table);
  static void StopTicks(const OtherFleetList& marches);

  // Ownership and sight. A key names no stored cell when its coordinates are
  // off the board; those are skipped before a key is formed, so row -1 never
  // aliases row 99 of the column before.
  bool FleetIsSelf(const std::string& corpsId) const { return corpsId == selfCorpsID; }
  bool GridIsSelf(std::int32_t key) const;
  bool GridIsSelf(std::int32_t x, std::int32_t y) const;
  bool GridIsSelf(const Proto::SlgGrid& record) const;
  // 1 in a solo war, else 2.
  std::int32_t ViewGridCount() const { return InSoloWar() ? 1 : 2; }
  bool GridCanSee(std::int32_t x, std::int32_t y) const;
  bool GridCanSee(std::int32_t key) const;
  static bool intInRange(std::int64_t v, std::int64_t o, std::int64_t offset) {
    return o - offset <= v && v <= o + offset;
  }
  static bool GridKeyInRange(std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy, std::int32_t n) {
    return intInRange(x, ox, n) && intInRange(y, oy, n);
  }
  // Whether (x, y) lies on the board (0..MaxX, 0..MaxY).
  bool OnBoard(std::int64_t x, std::int64_t y) const { return x >= 0 && x <= maxX_ && y >= 0 && y <= MaxY; }
  bool NeedShowInfo(std::int32_t key) const;
  bool CanGetMetrail(std::int32_t key) const;
  bool canUseWormhole(std::int32_t key) const;
  bool GridHasMyAtkFleet(std::int32_t x, std::int32_t y) const;
  bool GridHasColonizeShip(std::int32_t x, std::int32_t y) const;

  // Garrison counts: own side to my, "NPC" to the cell holder's side, the rest
  // to other; adds to the accumulators (64-bit, saturating) and returns other.
  // An unknown key returns 0 and leaves both alone.
  std::int64_t GetCount(std::int32_t key, std::int64_t& my, std::int64_t& other) const;
  std::int64_t MyCount(std::int32_t key) const;
  std::int64_t EnemyCount(std::int32_t key) const;
  std::int64_t FortCount(std::int32_t key) const;

  std::vector<std::shared_ptr<ColonizeStation>> GetColonizeStationListInSlg() const;
  std::vector<std::shared_ptr<ColonizeStation>> GetColonizeStationListNotIn3V3() const;
  // The stations whose slots count now: the map's records while on the map, else the player's own.
  std::vector<std::shared_ptr<ColonizeStation>> StationsInPlay() const;
  // The player's own end result, or null.
  const Proto::PlayerEndInfo* GetMyEndInfo() const;
  Proto::PlayerEndInfo* GetMyEndInfo();
  // Asks the map service to take every empty attack fleet off the map.
  void CheckATK() const;

  // Empties the model between wars (the fields listed in the .cpp); harmless twice.
  void CleanAll();

  bool isWorldSLG = false;
  SlgType CurSlgType = SlgType::None;
  std::int32_t Begintime = 0;
  std::int32_t MaxAttackFleet = 0;
  std::int32_t MaxColonFleet = 0;
  std::int32_t ResScore = 0;
  std::int32_t KillScore = 0;
  std::int32_t MaxY = 0;
  std::int32_t CanUseCount = 0;
  double Occupancy = 0.0;
  double Speed = 0.0;
  bool IsApply = false;
  SlgStatus CurStatus = SlgStatus::NotInWar;
  GridMap SlgAllGrid;
  KeyMap<Radar> SlgRadar;
  // The tactical weapons of a solo or camp war, by type.
  plat::OrderedMap<std::int8_t, std::shared_ptr<Ammo>> Ammos;
  KeyMap<SlgMark> slgMark;
  std::vector<Boom> Booms;
  std::vector<Proto::CorpsEndInfo> CorpsEndInfos;
  std::vector<Proto::PlayerEndInfo> PersonEndInfos;
  std::vector<std::int32_t> CorpCanSee;
  std::shared_ptr<Proto::LOGIC_CLIENT_GET_SLG_REPORT> PersonalPeport;
  std::shared_ptr<Proto::LOGIC_CLIENT_SLG_CORPS_DATA> CorpsReport;
  std::shared_ptr<Proto::LOGIC_CLIENT_GET_RANKING_BOARD> RankReport;
  std::string WarID;
  std::string Notice;
  std::string NextTimeStr;
  bool ShowHelp = false;
  MarchMap slgColonMarth;
  MarchMap slgColonBreak;
  MarchMap slgAtkMarth;
  // Other players' marches in arrival order, indexed by march id.
  OtherFleetList OtherFleets;
  GridPostion basePosition{-1, -1};
  std::int32_t PushBegintime = 0;
  KeyMap<Fortress> slgFortress;
  KeyMap<StarGate> slgStargate;
  KeyMap<CommonFortress> Commonfortress;
  std::int32_t allCount = 0;
  std::int32_t applyCount = 0;
  std::int32_t SlgIndex = 0;
  std::vector<OpponetCorp> AllCorpsInWar;
  std::string selfCorpsID;
  std::string enemyCorpsID;
  std::string enemyName;
  std::string selfName;
  // Wormhole pairs: entry key to exit key, -1 while the exit is unknown.
  plat::OrderedMap<std::int32_t, std::int32_t> Wormhole;
  std::shared_ptr<Proto::LOGIC_CLIENT_SOLO_ENDINFO> soloEndInfo;
  bool isCommander = false;
  bool isAlreadyAddColonize = false;

 private:
  void cooldown(std::int32_t& field, std::int32_t value, Countdown kind);

  std::int32_t leftTime_ = 0;
  std::int32_t energyCount_ = 0;
  std::int32_t useRadarCD_ = 0;
  std::int32_t spaceTpCD_ = 0;
  std::int32_t changeGridCD_ = 0;
  std::int32_t maxX_ = 0;
  std::int32_t atk_time_ = 0;
};
