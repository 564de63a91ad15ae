#pragma once
// The skin events, one typed broadcast each, so that every sender and listener
// agrees on the arguments.
#include <cstdint>
#include <memory>

#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"

// E_buySkin: the row id of the skin bought.
inline void BroadcastBuySkin(std::int16_t sid) { Messenger::Broadcast(EGameEvent::E_buySkin, sid); }
// E_ChangeSkin: the skins or a ship's skin changed.
inline void BroadcastChangeSkin() { Messenger::Broadcast(EGameEvent::E_ChangeSkin); }
// E_colonizeStationSkinListChange: the skin selected in a skin list, shown on the model; may be null.
inline void BroadcastSkinListChange(const std::shared_ptr<Skin>& skin) {
  Messenger::Broadcast(EGameEvent::E_colonizeStationSkinListChange, skin);
}
