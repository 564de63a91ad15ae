#pragma once
// The tour's player holds the package's first two transport tracks (sample.portalbuilding.xml),
// each with its attack formation of the small yard's ship (the first's holding three ships, the
// second's empty): the first upgrading to
// its second level from before the login on, far past any walk, the second idle at its
// only level.
#include "tests/support/BattleScenario.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

void AddTourTracks(SnapshotValues& s);

// The player's fleet as a battle's start reply carries it back (the raiders' owner): the
// first track's formation, of the ship the player holds.
ScenarioSide TourFleet();

}  // namespace testing_support
