#pragma once
// A panel that records the arguments of each show, for the commands' destinations.
#include "tests/support/ProbeView.h"

namespace hub_testing {

using HubProbe_View = testing_support::Probe_View;

}  // namespace hub_testing
