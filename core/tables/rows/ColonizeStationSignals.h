#pragma once
// The class-wide signals of colonize stations: a fleet or guard list handed to
// the shown station model, which rebuilds the defence editor's units from it.
// Apart from the record so that a listener needs only this header.
#include <memory>
#include <vector>

#include "platform/bind/Signal.h"

class CombatUnit;
class GuardSatellite;

struct ColonizeStationSignals {
  static inline plat::bind::Signal<std::vector<std::shared_ptr<CombatUnit>>> fleetsChange;
  static inline plat::bind::Signal<std::vector<std::shared_ptr<GuardSatellite>>> guardsChange;
};
