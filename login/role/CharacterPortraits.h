#pragma once
// The portraits a role can take: the configuration's character rows and the
// two per-gender lists the role panel shows, built on first use in table order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SampleContext.h"
#include "core/tables/rows/Progress.h"

enum class Gender : std::uint8_t { UNKNOW = 0, MALE = 1, FEMALE = 2 };

// One portrait row; `name` is the localisation key of the portrait's name.
using CharacterPortrait = Character;

namespace CharacterPortraits {

using List = std::vector<std::shared_ptr<const CharacterPortrait>>;

// Every row of that gender in table order; empty (the table logs its own
// failure) when the table is missing.
List GetGenders(Gender gender);
const List& GetGirls();
const List& GetBoys();
// The row with that id, or null.
std::shared_ptr<const CharacterPortrait> Get(std::int16_t sid);

// Uses these rows in place of the configuration's and forgets the cached lists
// (tests, and a package that was updated). Null goes back to the package.
void SetTable(std::shared_ptr<const SampleContext<CharacterPortrait>> table);

}  // namespace CharacterPortraits
