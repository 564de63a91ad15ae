#pragma once
// Readers of the snapshot sections whose records belong to other subsystems
// (shipyards, weapons, formations, turrets, guard satellites, colonize
// stations). The owning subsystem installs its reader; until then each
// default reads the section's counts and the records whose layout is fixed,
// and fails the read (a BufferFormatError) on entries it cannot interpret.
#include <functional>

#include "net/ByteBuffer.h"

class ColonizeStation;

struct SnapshotSections {
  using Reader = std::function<void(Corvane::Net::ByteBuffer&)>;
  Reader shipyardPipelines;  // the shipyard queue set; the shipyard installs its reader (InstallShipFactoryManager)
  Reader ammoPipelines;      // the weapon queue block
  Reader ownedShips;         // the ship list; the shipyard installs its reader (InstallShipFactoryManager)
  Reader ammos;              // the owned-weapon block
  Reader ammoTechs;          // the weapon-tech block
  Reader attackFleets;       // int8 count of formation records
  Reader turrets;            // int16 count of turret entries
  Reader turretTimers;       // turret production, then upgrade timers
  Reader guards;             // guard-satellite list
  Reader guardTimers;        // guard production, then upgrade timers
  // One colonize-station record, read into the given station.
  std::function<void(Corvane::Net::ByteBuffer&, ColonizeStation&)> colonizeStation;
};

// The process's section readers, filled with the defaults.
SnapshotSections& snapshotSections();
// The defaults alone.
SnapshotSections defaultSnapshotSections();
