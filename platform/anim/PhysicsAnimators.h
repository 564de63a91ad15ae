#pragma once
// Advances the animators in physics mode inside each fixed step (the engine's
// physicsAnimators point, after FixedUpdate), in the order they were first enabled,
// by the step length. An animator that is disabled or gone leaves the list; enabling
// it again adds it at the end.
namespace plat {

class Animator;
class Engine;

class PhysicsAnimators {
 public:
  // Installs the step on the engine's hook when it is not there yet; adding an
  // animator already listed does nothing.
  static void Add(Engine& engine, Animator& animator);
};

}  // namespace plat
