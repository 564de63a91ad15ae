#pragma once
// The tour's player holds the package's first two transport tracks (sample.portalbuilding.xml),
// each with its attack formation (empty, of the small yard's ship): the first upgrading to
// its second level from before the login on, far past any walk, the second idle at its
// only level.
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

void AddTourTracks(SnapshotValues& s);

}  // namespace testing_support
