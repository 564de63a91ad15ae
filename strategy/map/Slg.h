#pragma once
// The least of the strategic map model that the main hub fills: the war
// notice, the world-war flag and the player's colonize marches (live and
// broken) keyed by station uid. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ColonizeStation;

// The colonize part of a march: the station and the state it was given.
class FleetColon {
 public:
  FleetColon(std::shared_ptr<ColonizeStation> station, std::int8_t state);

  // Points the part at another record of the same station.
  void SetStation(std::shared_ptr<ColonizeStation> station);

  std::shared_ptr<ColonizeStation> colonizeStation;
  std::int16_t colonizeSid = 0;
};

// A march of the colonize kind.
class FleetMarch {
 public:
  FleetMarch(std::shared_ptr<FleetColon> colon, std::int32_t number);

  std::shared_ptr<FleetColon> fleetColon;
  std::string name;
};

class Slg {
 public:
  using MarchMap = std::map<std::int32_t, std::shared_ptr<FleetMarch>>;

  static Slg& instance();
  static void ResetForTests();

  std::string Notice;
  bool isWorldSLG = false;
  MarchMap slgColonMarth;
  MarchMap slgColonBreak;

  // The march under the uid, or null.
  std::shared_ptr<FleetMarch> GetColFleetMarch(std::int32_t uid) const;
  std::shared_ptr<FleetMarch> GetColBreak(std::int32_t uid) const;
};
