#pragma once
// The two side blocks that the readying replies of station, star-map and map-war battles
// and the report replays carry: fleet block F (formations with their uid and type, then
// the ships by key) and station block S (the ships by type, the station's uid when the
// reply carries one, its row id, its fight block and its maximum life). Both read into a
// side the caller made; the attack-fleet records read the layouts (BattleSide).
#include <cstdint>
#include <memory>

namespace Corvane::Net {
class ByteBuffer;
}
class AtkFleet;
class ColonizeStation;

// Fleet block F into the side.
void ReadFleetBlock(AtkFleet& side, Corvane::Net::ByteBuffer& buffer);

// Station block S into the side. The row id names a fresh copy of a colonize-station row,
// which gets the uid (when carried) and the colonize state, reads its fight block (current
// life kept) and its maximum life (raised to the current life when lower), has its life
// reset and becomes the side's station. An unknown row sends 3006/31, is logged and leaves
// the side without a station; its fight block and maximum life are read and dropped. A
// refused fight block throws a BufferFormatError. The station, or none.
std::shared_ptr<ColonizeStation> ReadStationBlock(AtkFleet& side, Corvane::Net::ByteBuffer& buffer,
                                                  std::int32_t colonizeState, bool withUid);
