#pragma once
// The package's shared materials, listed in one JSON file ("materials.json"):
//   {"materials": [{"name": "ship_blue", "shader": "Ship/Hull",
//                   "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Glossiness": 0.5},
//                   "textures": {"_MainTex": "ship_tex"}}, ...]}
// Only "name" is required. Templates and code then find them by name in MaterialLibrary.
#include <cstddef>
#include <string_view>

namespace plat {

class Package;

// The package's material file as it stands.
inline constexpr std::string_view kPackageMaterials = "materials";
// More entries than any package needs; a larger file is refused.
inline constexpr std::size_t kMaxPackageMaterials = 4096;

// Parses the material list and adds every well-formed entry to MaterialLibrary
// (replacing one of the same name). A malformed file or entry is warned about and
// skipped; the count of materials added is returned.
std::size_t AddMaterialsFromJson(std::string_view json, std::string_view origin);
// The same for the package's file; a package without one adds none, with a warning.
std::size_t AddPackageMaterials(const Package& package, std::string_view name = kPackageMaterials);

}  // namespace plat
