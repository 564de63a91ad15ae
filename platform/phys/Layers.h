#pragma once
// Layers 0-31 with names, and the matrix saying which pairs of layers meet.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat::phys {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
// Casts and CheckSphere skip "Ignore Raycast" unless asked.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// Whether a layer number is inside a mask; a layer outside 0-31 is in none.
constexpr bool InMask(int layer, std::uint32_t mask) {
  return layer >= 0 && layer < kLayerCount && ((mask >> layer) & 1u) != 0;
}

class LayerTable {
 public:
  LayerTable();

  // Empty for an unnamed layer or one outside 0-31.
  const std::string& LayerToName(int layer) const;
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // A layer outside 0-31 is ignored with a warning.
  void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

  // Every pair meets except 19 with 19. Layers outside 0-31 never meet.
  bool Meet(int a, int b) const;
  void IgnoreLayerCollision(int a, int b, bool ignore = true);

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> meets_;
};

}  // namespace plat::phys
