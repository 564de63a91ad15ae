/*
 * Gives the text of a view kind, spelled exactly like its enumerator because view object names are
 * built from it. A value outside the enumeration leaves the switch and gets "NONE", so the result
 * is never empty.
 */
#include "strategy/map/ViewKind.h"

std::string_view viewKindName(ViewKind kind) {
  switch (kind) {
    case ViewKind::NONE: return "NONE";
    case ViewKind::NPC_VIEW: return "NPC_VIEW";
    case ViewKind::OWN: return "OWN";
    case ViewKind::ATK_FLEET_MODEL: return "ATK_FLEET_MODEL";
    case ViewKind::COLON_FLEET_MODEL: return "COLON_FLEET_MODEL";
    case ViewKind::ARROW_FLEET_MODEL: return "ARROW_FLEET_MODEL";
    case ViewKind::BASE: return "BASE";
    case ViewKind::FORTRESS: return "FORTRESS";
    case ViewKind::COMMON_FORTRESS: return "COMMON_FORTRESS";
    case ViewKind::WORMHOLE: return "WORMHOLE";
    case ViewKind::STARGATE: return "STARGATE";
    case ViewKind::SCAN_EFFECT: return "SCAN_EFFECT";
    case ViewKind::SHOWINFO: return "SHOWINFO";
  }
  return "NONE";
}
