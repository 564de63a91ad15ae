#include "player/match3v3/Slg3v3Manager.h"

#include <utility>

#include "core/Messenger.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/GameRequests.h"

void Slg3v3Manager::SetShips(ShipTable ships) {
  ships_ = std::move(ships);
  Messenger::Broadcast(EGameEvent::E_Refresh3V3Ships);
}

void Slg3v3Manager::GetShips() {
  SendGameRequest(Corvane::Net::Protocol::SLG_ABOUT_FLEET, static_cast<std::uint8_t>(Corvane::Net::SubProtocal::GetShipsIn3V3), false);
}

void Slg3v3Manager::ResetForTests() {
  needExtract = false;
  ships_.clear();
}
