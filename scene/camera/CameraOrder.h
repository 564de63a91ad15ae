#pragma once
// The order of the camera scripts that run after every other per-frame update
// (LateUpdate): the orbit camera places the camera, then the shake offsets it, then the
// showcase spin turns its model.
namespace Corvane::Camera::order {

inline constexpr int kOrbit = 1000;
inline constexpr int kShake = 1001;
inline constexpr int kSpin = 1002;

}  // namespace Corvane::Camera::order
