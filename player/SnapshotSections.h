#pragma once
// Readers of the snapshot sections whose records belong to other subsystems
// (shipyards, weapons, formations, turrets, guard satellites). The owning
// subsystem installs its reader; until then each default reads the section's
// counts and the records whose layout is fixed, and fails the read (a
// BufferFormatError) on entries it cannot interpret. A colonize station's record
// has one reader, the station record's own.
#include <cstdint>
#include <functional>
#include <vector>

#include "net/ByteBuffer.h"

class ColonizeStation;

struct SnapshotSections {
  using Reader = std::function<void(Corvane::Net::ByteBuffer&)>;
  Reader shipyardPipelines;  // the shipyard queue set; the shipyard installs its reader (InstallShipFactoryManager)
  Reader ammoPipelines;      // the weapon queue block; the weapon service installs its reader (InstallAmmoManager)
  Reader ownedShips;         // the ship list; the shipyard installs its reader (InstallShipFactoryManager)
  Reader ammos;              // the owned-weapon block (InstallAmmoManager)
  Reader ammoTechs;          // the weapon-tech block (InstallAmmoManager)
  Reader attackFleets;       // int8 count of formation records
  Reader turrets;            // int16 count of turret entries
  Reader guards;             // guard-satellite list
  // The worker job block's sections are read whole into the step that applies
  // them, which runs only once the whole body is read.
  using Step = std::function<void()>;
  using StagedReader = std::function<Step(Corvane::Net::ByteBuffer&)>;
  StagedReader turretTimers;  // turret production, then upgrade timers
  StagedReader guardTimers;   // guard production, then upgrade timers
  // One colonize-station record, read whole into the step that puts it into a
  // station: the station record's reader (player/StationRecord.h); tests may put
  // a stand-in in its place.
  using StationStep = std::function<void(ColonizeStation&)>;
  std::function<StationStep(Corvane::Net::ByteBuffer&)> colonizeStation;
};

// One entry of an owned-weapon block: weapon row id, units, equipped, battle slot.
struct OwnedWeaponRecord {
  std::int16_t sid = 0;
  std::int32_t count = 0;
  bool equipped = false;
  std::int8_t slot = 0;
};
// An owned-weapon block: int8 n (0 or less: none), then n records. Throws
// EndOfDataError when it is cut short.
std::vector<OwnedWeaponRecord> ReadOwnedWeaponBlock(Corvane::Net::ByteBuffer& buffer);
// A weapon-tech block: uint8 n, then n int16 tech row ids.
std::vector<std::int16_t> ReadWeaponTechBlock(Corvane::Net::ByteBuffer& buffer);

// The process's section readers, filled with the defaults.
SnapshotSections& snapshotSections();
// The defaults alone.
SnapshotSections defaultSnapshotSections();
