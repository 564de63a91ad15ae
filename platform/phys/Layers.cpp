/*
 * Keeps a name for each layer and a symmetric matrix of which layers meet, one 32-bit row per
 * layer. Edits write both rows of a pair, so a lookup needs to read only one.
 */
#include "platform/phys/Layers.h"

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace plat::phys {
namespace {
bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }
// Returned by reference for a layer outside the range, so it must outlive the call.
const std::string kNoName;
}  // namespace

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[kIgnoreRaycastLayer] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
  meets_.fill(kAllLayers);
  IgnoreLayerCollision(19, 19);
}

const std::string& LayerTable::LayerToName(int layer) const { return valid(layer) ? names_[layer] : kNoName; }

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    // With duplicate names the lowest layer wins.
    if (names_[layer] == name) return layer;
  }
  return -1;
}

void LayerTable::SetLayerName(int layer, std::string name) {
  if (!valid(layer)) {
    log::warning(fmt::format("layer {} is outside 0-31; its name is not set", layer));
    return;
  }
  names_[layer] = std::move(name);
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // The test keeps -1 out of the shift. "Water" and "UI" give bits 4 and 5, a mask of 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

bool LayerTable::Meet(int a, int b) const { return valid(a) && valid(b) && InMask(b, meets_[a]); }

void LayerTable::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!valid(a) || !valid(b)) {
    log::warning(fmt::format("layer pair {}/{} is outside 0-31; the matrix is unchanged", a, b));
    return;
  }
  // For a equal to b both lines touch the same bit, which is harmless.
  if (ignore) {
    meets_[a] &= ~(1u << b);
    meets_[b] &= ~(1u << a);
  } else {
    meets_[a] |= 1u << b;
    meets_[b] |= 1u << a;
  }
}

}  // namespace plat::phys
