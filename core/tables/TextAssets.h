#pragma once
// Packaged text assets by name ("sample.ammo", "contents"): the bytes, or
// nothing when the package has no asset of that name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

using TextAssetReader = std::function<std::optional<std::string>(std::string_view name)>;
