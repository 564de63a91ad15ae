#pragma once
// The items of a material's getWay text, split at commas with blanks around
// an item allowed: a way number, or, for an item with a colon, the star row id
// after it (the part before it is not read). An item that reads as neither is
// kept as Bad so the guide can log it and go on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MaterialWayItem {
  enum class Kind { Way, Star, Bad };
  Kind kind = Kind::Bad;
  // The way number, or the star row id.
  std::int32_t value = 0;
  // The item as written, trimmed.
  std::string text;
};

std::vector<MaterialWayItem> ParseMaterialWays(std::string_view getWay);
