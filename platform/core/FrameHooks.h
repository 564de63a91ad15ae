#pragma once
// Fixed points of the frame where backends plug in. All are empty in the headless client.
#include <functional>

namespace plat {

class Engine;

struct FrameHooks {
  // After the host events: an input backend fills engine.input().
  std::function<void(Engine&)> input;
  // Inside each fixed step, after FixedUpdate: animators in physics mode advance.
  std::function<void(Engine&)> physicsAnimators;
  // Inside each fixed step, after the physics-mode animators: the physics world
  // integrates its bodies and delivers trigger and collision events.
  std::function<void(Engine&)> physics;
  // After the fixed steps, before Update: UI event routing (press, click, drag) and gestures.
  std::function<void(Engine&)> uiEvents;
  // After LateUpdate: renderers' visibility against the cameras, told to the behaviours
  // beside them (render/Visibility.h installs it when a renderer is enabled).
  std::function<void(Engine&)> visibility;
  // After the visibility point.
  std::function<void(Engine&)> render;
  // After the render point.
  std::function<void(Engine&)> audio;
};

}  // namespace plat
