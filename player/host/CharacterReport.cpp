/*
 * Builds the report by filling a fixed row of places and leaving the joining, and any refusal, to
 * joinHostFields.
 */
#include "player/host/CharacterReport.h"

#include "player/host/HostFields.h"

namespace {
// The channel's placeholder for a value the game does not have.
constexpr const char* kNone = "\xE6\x97\xA0";
}

std::optional<std::string> quickUpdateCharacterText(const CharacterFacts& f) {
  const auto number = [](std::int32_t v) { return hostExact(std::to_string(v)); };
  // Places are counted by the reader, so values without a source still need their 0 or placeholder
  // to keep later ones in position.
  return joinHostFields(
      {number(0), hostExact(f.serverAddress), hostText(f.roleName), hostExact(f.userId), number(f.coin), number(0),
       number(f.level), hostText(f.corpsName.empty() ? kNone : f.corpsName), number(0), number(0), number(0),
       number(0), number(0), hostText(kNone), number(0), hostText(kNone), hostText(kNone)},
      "quickUpdateCharacter");
}
