#pragma once
// The kinds of a map cell's views; a cell holds at most one view of each kind. A view
// object is named after its kind and the cell key ("FORTRESS1203").
#include <cstdint>
#include <string_view>

enum class ViewKind : std::int32_t {
  NONE = 0,
  NPC_VIEW = 1,
  OWN = 2,
  ATK_FLEET_MODEL = 3,
  COLON_FLEET_MODEL = 4,
  ARROW_FLEET_MODEL = 5,
  BASE = 6,
  FORTRESS = 7,
  COMMON_FORTRESS = 8,
  WORMHOLE = 9,
  STARGATE = 10,
  SCAN_EFFECT = 11,
  SHOWINFO = 12,
};

std::string_view viewKindName(ViewKind kind);
