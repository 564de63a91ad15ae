#include "hub/scene/GuideActions.h"

#include "core/Messenger.h"
#include "hub/scene/SpaceStationBehaviour.h"

void SendColonizeShipHome::action() {
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (!station) return;
  station->sendColonizeShip();
  Action::action();
}

void PlayerColonizeAni::action() { Messenger::Broadcast(EGameEvent::E_PlayerColonizeAni); }

void RegisterGuideActions() {
  using Corvane::Trigger::ActionFactory;
  ActionFactory::Register(SendColonizeShipHome::kTag, [] { return std::make_shared<SendColonizeShipHome>(); });
  ActionFactory::Register(PlayerColonizeAni::kTag, [] { return std::make_shared<PlayerColonizeAni>(); });
}
