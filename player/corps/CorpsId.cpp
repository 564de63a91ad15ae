#include "player/corps/CorpsId.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"

CorpsId& CorpsId::operator=(std::string id) {
  id_ = std::move(id);
  // A copy: a listener that sets the id again must not change what later listeners hear.
  const std::string announced = id_;
  Messenger::Broadcast(EGameEvent::E_corpsIdChange, announced);
  return *this;
}
