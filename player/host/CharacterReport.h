#pragma once
// The character report of a quick-login channel ("quickUpdateCharacter"):
// seventeen comma-joined values the channel's host application reads by place.
#include <cstdint>
#include <optional>
#include <string>

struct CharacterFacts {
  std::string serverAddress;  // first address of the game-server list
  std::string roleName;
  std::string userId;
  std::int32_t coin = 0;
  std::int32_t level = 0;
  std::string corpsName;  // empty without a corps
};

// Nothing when the server address or user id holds a comma (see HostFields.h).
std::optional<std::string> quickUpdateCharacterText(const CharacterFacts& facts);
