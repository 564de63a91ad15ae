#pragma once
// The readers of the defence layout replies into a colonize station: placed ships,
// refinery positions, turrets and guard satellites. Each reads the whole message
// into scratch containers first and changes the station only when all of it was
// understood. Neither recounts the population (the editor's save does).
namespace Proto {
class LOGIC_CLIENT_CHANGE_COLO_FORMATION;
class LOGIC_CLIENT_FILL_ALL_COLO_FORMATION;
}  // namespace Proto

class ColonizeStation;

// Ships, refinery positions, turrets (by slot) and guards of a saved or switched
// layout. False (logged, station unchanged) for an unknown turret or guard row, a
// turret slot out of range, two turrets in one slot or a position that is not finite.
bool BytesReadDefendViewByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION& message);

// The placed ships of a fill reply. False (logged, station unchanged) for a
// position that is not finite.
bool BytesReadFleetsByProto(ColonizeStation& station, const Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION& message);
