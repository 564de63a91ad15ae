#pragma once
// Visibility: the frame's pass after LateUpdate that tells behaviours whether their
// object's renderer can be seen. A renderer is visible when it is enabled and its world
// bounds meet the view volume of an enabled camera on an active object whose culling
// mask shows the object's layer (or when a test forced it so). When that changes,
// OnBecameVisible or OnBecameInvisible goes to the enabled, started behaviours of the
// object that override them, in the order of their first enabling. Renderers start
// invisible. Objects without such behaviours cost nothing, and the pass allocates
// nothing once its list of view volumes has grown.
#include <cstdint>

namespace plat {

class Engine;
class Renderer;

class Visibility {
 public:
  // Installs the pass on the engine's visibility point unless one is there;
  // Renderer::OnEnable calls it.
  static void Install(Engine& engine);
  // One pass (what the visibility point runs).
  static void Run(Engine& engine);

 private:
  // Brings the renderer's state to this frame, once per frame; true when it changed.
  static bool refresh(Renderer& renderer, std::int64_t frame);
};

}  // namespace plat
