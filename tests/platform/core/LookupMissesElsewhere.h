#pragma once
// A source location in a file of its own, for the tally's tests of who asked.
#include "platform/core/SourcePlace.h"

inline plat::SourcePlace LookupMissesElsewhere() { return plat::SourcePlace::here(); }
