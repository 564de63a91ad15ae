/*
 * Logs and counts a draw made outside the fixed step while the check is on and a battle runs.
 */
#include "platform/sim/DrawCheck.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace plat::sim {

void DrawCheck::Note(std::string_view generator) {
  if (!enabled_ || !battleRunning_) return;
  Engine* engine = Engine::currentOrNull();
  // Without an engine there is no fixed step, so the draw counts as off-step.
  if (engine && engine->time().inFixedStep()) return;
  ++offStepDraws_;
  log::assertion(fmt::format("{} drawn outside the battle step while a battle runs", generator));
}

}  // namespace plat::sim
