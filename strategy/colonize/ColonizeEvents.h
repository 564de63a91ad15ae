/*
 * Wraps each colonize broadcast in a typed function that forwards its arguments to Messenger
 * unchanged and at once. Senders call these instead of Messenger, so the parameter list here is
 * the contract with the listeners: changing a type means changing every listener of that event
 * too.
 */
#pragma once
// The colonize events on the bus, one function per event so that every
// broadcast of an event carries the same argument types its listeners take.
#include <cstdint>
#include <memory>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/ColonizeStation.h"

namespace colonize_events {

using StationPtr = std::shared_ptr<ColonizeStation>;

inline void Produce() { Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCE); }
inline void ProduceCancel() { Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCE_CANCEL); }
inline void Produced() { Messenger::Broadcast(EGameEvent::E_COLONIZE_PRODUCED); }
// Carries the uid as an int32, not the station itself, so a listener that needs the station has to
// look it up.
inline void Upgrade(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_Colonize_Upgrade, uid); }
inline void UpgradeOver(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_Colonize_UpgradeOver, uid); }
inline void FinishUpgrade(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_Colonize_FinishUpgrade, uid); }
inline void CancelUpgrade(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_Colonize_CancelUpgrade, uid); }
inline void Delete() { Messenger::Broadcast(EGameEvent::E_Colonize_Delete); }
inline void Fix(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX, uid); }
inline void FixExecute(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX_EXECUTE, uid); }
inline void FixFinish(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX_FINISH, uid); }
inline void FixCancel(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_FIX_CANCEL, uid); }
inline void TurretFix(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_TURRET_FIX, uid); }
inline void DefenseFix(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_COLONIZE_DEFENSE_FIX, uid); }
// The int8 parameter fixes the broadcast type: a plain int passed by a caller is converted here,
// before Messenger sees it.
inline void RefreshResCollect(std::int8_t refineryType) {
  Messenger::Broadcast(EGameEvent::E_REFRESH_RES_COLLECT_RSP, refineryType);
}
// Both amounts are int32, so swapped arguments would still compile; metal comes first, coin
// second.
inline void CollectHulk(std::int32_t metalGained, std::int32_t coinGained) {
  Messenger::Broadcast(EGameEvent::E_COLLECT_HULK_RSP, metalGained, coinGained);
}
// ok, the previous defender (or none), the new one (or none).
inline void Change(bool ok, const StationPtr& previous, const StationPtr& next) {
  // Either pointer may be null, so listeners must test both before use. The two share a type,
  // which makes their order matter.
  Messenger::Broadcast(EGameEvent::E_COLONIZE_CHANGE, ok, previous, next);
}
// Passes the shared pointer, so a listener may keep the station alive by copying it.
inline void ChangeColonize(const StationPtr& station) { Messenger::Broadcast(EGameEvent::E_ChangeColonize, station); }
// The two name events differ in argument: this one carries an int8 kind, the response below an
// int32 uid.
inline void ChangeColonizeName(std::int8_t kind) { Messenger::Broadcast(EGameEvent::E_ChangeColonize_Name, kind); }
inline void ChangeNameRsp(std::int32_t uid) { Messenger::Broadcast(EGameEvent::E_ChangeColonizeName_RSP, uid); }

}  // namespace colonize_events
