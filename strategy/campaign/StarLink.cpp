/*
 * Draws a path through the stars one point at a time. Awake stores the positions, Start launches
 * the routine if there are any and a line to draw on, and the routine lengthens the line after
 * each wait. Stars moved after Awake do not move the line.
 */
#include "strategy/campaign/StarLink.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

void StarLink::Awake() {
  poses.clear();
  for (const plat::Ref<plat::GameObject>& star : stars) {
    if (plat::GameObject* object = star.get()) poses.push_back(object->transform().position());
  }
  count = static_cast<int>(poses.size());
}

void StarLink::RemapReferences(const plat::CloneMap& map) {
  for (plat::Ref<plat::GameObject>& star : stars) map.Remap(star);
  map.Remap(line);
}

void StarLink::Start() {
  if (count > 0 && line) StartRoutine("drawLine", drawLine());
}

plat::Routine StarLink::drawLine() {
  for (int i = 1; i <= count; ++i) {
    // With the defaults the waits are about 1.0, 0.8, 0.6, 0.4 and then 0.2 seconds.
    if (i > 1 && duration > minDuration) duration -= offset;
    if (duration < minDuration) duration = minDuration;
    plat::LineRenderer* renderer = line.get();
    if (!renderer) co_return;
    renderer->setPositionCount(i);
    renderer->SetPosition(i - 1, poses[static_cast<std::size_t>(i - 1)]);
    co_await plat::WaitForSeconds{duration};
  }
}
