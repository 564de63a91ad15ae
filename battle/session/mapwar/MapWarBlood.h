#pragma once
// The life report of a map-war battle (3006/29): what is left of each side's
// formations and colonize stations when the player leaves a running battle or
// its clock runs out. Built from the driver's sides; its wire message belongs
// to the strategic-map schema (MapWarSchema::encodeBlood by default).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {
class Behaviour;
}
class FightBehavior;

struct ShipBlood {
  // Set only for ships of formations: the cell's m_H, m_L, m_W.
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  float blood = 0.0f;
  // Set only for ships of stations: the formation uid.
  std::int32_t uid = 0;
};

struct FormationBlood {
  std::int32_t formation = 0;
  std::vector<ShipBlood> ship;
};

struct FortBlood {
  std::int32_t index = 0;
  float blood = 0.0f;
};

struct GuardBlood {
  std::int32_t uid = 0;
  float blood = 0.0f;
};

struct ColonizeStationBlood {
  std::vector<ShipBlood> ship;
  std::vector<FortBlood> fort;
  std::vector<GuardBlood> guard;
};

struct SyncShipBlood {
  // 1 when the defender has a colonize station, else 2.
  std::int32_t sync_type = 0;
  std::vector<FormationBlood> atk_formation_manager;
  std::vector<FormationBlood> def_formation_manager;
  std::optional<ColonizeStationBlood> colonize_station;
  std::optional<ColonizeStationBlood> atk_colonize_station;
};

class MapWarBlood {
 public:
  MapWarBlood() = delete;

  // The encoder of the report into a request body (InstallMapWarReplies sets the
  // schema's); without one the report is not sent (logged).
  static inline std::function<std::string(const SyncShipBlood&)> encode;

  // Ship units of the list (others and small craft skipped) grouped by their
  // cell's formationIndex, groups in first-met order, units in list order.
  static std::vector<FormationBlood> ChangeDic(const std::vector<plat::Ref<FightBehavior>>& units);
  // Ships (life, formation uid), guards (life, uid), turrets (life, mount index)
  // still present on the station's battle object beside its scene behaviour.
  static ColonizeStationBlood StationBlood(plat::Behaviour& station);
  // The report for the battle as it stands, by the colonize shape.
  static SyncShipBlood Build();
  // 3006/29, its sub id written unsigned, watched under 3021 and 29.
  static void SendSLGBlood();
};
