#pragma once
// The map's front to the fog kit (plat::addons::Fog, one object in the map scene): it
// sizes and starts the fog for the board, keeps one revealer per lit cell centre and
// shuts the fog down when the map is cleaned. Main thread only.
//
// A cell is lit one-cell wide (radius gridLength x 1.5) or wide (gridLength x 2.5).
// Revealing a lit centre again with the same size keeps its revealer; with the other
// size the revealer is replaced, so a cell's light always matches its last check.
#include <map>
#include <memory>
#include <tuple>

#include "platform/math/Vector3.h"

namespace plat::addons {
struct FogRevealer;
}

class FowManager {
 public:
  static FowManager& Instance();
  static void ResetForTests();

  // Length of one cell in world units; 2 until the board sets it.
  float gridLength = 2.0f;

  // The wide reveal's inner and outer radius: gridLength x 2.5 at the first read, then
  // kept for the life of the process.
  float revealRadius();
  float semiReveal();
  float oneCellRadius() const { return gridLength * 1.5f; }
  bool IsActive() const { return isActive_; }

  // The fog area: a square of worldSize world units (the fraction cut off) about origin.
  void InitFOWParam(float length, float worldSize, const plat::Vector3& origin);
  void BootFow();
  // Forgets every revealer; the kit drops its own when its object exists.
  void ShutdowFow();
  // Nothing while the fog is not running, or for a position that is not finite.
  void RevealGrid(const plat::Vector3& position, bool one);
  void HideGrid(const plat::Vector3& position);

  // The revealer recorded at a position, or null.
  std::shared_ptr<plat::addons::FogRevealer> RevealerAt(const plat::Vector3& position) const;
  std::size_t revealerCount() const { return revealerDic_.size(); }

 private:
  using PositionKey = std::tuple<float, float, float>;
  static PositionKey keyOf(const plat::Vector3& position) { return {position.x, position.y, position.z}; }

  float revealRadius_ = 0.0f;
  float semiReveal_ = 0.0f;
  bool isActive_ = false;
  std::map<PositionKey, std::shared_ptr<plat::addons::FogRevealer>> revealerDic_;
};
