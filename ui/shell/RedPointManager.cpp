/*
 * Keeps one flag per red-point type in an optional array and broadcasts each accepted set.
 */
#include "ui/shell/RedPointManager.h"

#include <fmt/format.h>

#include "core/Messenger.h"
#include "platform/log/Log.h"

void RedPointManager::Initialize() { m_redPoints = Flags{}; }

void RedPointManager::UnInitialize() { m_redPoints.reset(); }

const RedPointManager::Flags& RedPointManager::redPoints() {
  // Creates the flags on demand, so the dereference below holds even before Initialize or after
  // UnInitialize.
  if (!m_redPoints) m_redPoints = Flags{};
  return *m_redPoints;
}

void RedPointManager::SetRedPoint(RedPointType type, bool isNew) {
  const auto slot = static_cast<std::int32_t>(type);
  // End is the slot count: 0 to 3 pass, 4 and negative values are refused before they can index
  // the array.
  if (slot < 0 || slot >= static_cast<std::int32_t>(RedPointType::End)) {
    plat::log::warning(fmt::format("RedPointManager: no red point of type {}", slot));
    return;
  }
  redPoints();
  (*m_redPoints)[static_cast<std::size_t>(slot)] = isNew;
  // Sent after the store, so a listener that reads redPoints() already sees the new value.
  Messenger::Broadcast(EGameEvent::E_RedPoint, type, isNew);
}
