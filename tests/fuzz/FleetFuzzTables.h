#pragma once
// The fuzz targets' setting for the attack-fleet readers: log echo off, small unit
// tables with colonize station 501, no serialize-error report, and a station battle
// record of a life and a known-rows flag (the layout of the seeds).
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/fleets/AtkFleet.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace fuzz_support {

inline void installFleetFuzzTables() {
  plat::log::setEcho(false);
  auto tables = testing_support::unitTables();
  tables->colonizeStation.Add(testing_support::row<ColonizeStation>(501));
  AtkFleet::reportSerializeError = [] {};
  AtkFleet::readStationFight = [](Corvane::Net::ByteBuffer& b, ColonizeStation& station, bool) {
    station.curlife = b.readFloat();
    return b.readBool();
  };
}

}  // namespace fuzz_support
