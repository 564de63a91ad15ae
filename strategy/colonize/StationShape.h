#pragma once
// The protobuf-fed change of a colonize station's places after a shape switch:
// the defending fleet and guard satellites are replaced and the refineries
// moved; the turrets stay. No population recount.
#include <google/protobuf/repeated_ptr_field.h>

#include "core/tables/rows/ColonizeStation.h"

namespace Proto {
class DefendObjPosInfo;
class DefendObj;
}  // namespace Proto

// False, logged and with the station unchanged, when a position is not finite.
// A guard entry whose row id names no guard row is logged and ends the guard
// entries there; the ships, refineries and earlier guards stay applied.
bool ByteChangeColoShipState(ColonizeStation& station,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& defendShip,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObjPosInfo>& defendRefine,
                             const google::protobuf::RepeatedPtrField<Proto::DefendObj>& defendGuard);
