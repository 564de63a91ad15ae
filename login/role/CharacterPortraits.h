#pragma once
// The portraits a role can take: the rows of "sample.character.xml" with their
// description key, sprite and gender, and the two per-gender lists the role
// panel shows, built on first use in table order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"
#include "core/tables/SampleContext.h"

enum class Gender : std::uint8_t { UNKNOW = 0, MALE = 1, FEMALE = 2 };

// One portrait row; `name` is the localisation key of the portrait's name.
class CharacterPortrait : public Row<CharacterPortrait> {
 public:
  static constexpr std::string_view kClassName = "Character";
  static constexpr std::string_view kTableFile = "sample.character.xml";

  std::string describe;  // localisation key of the description
  std::string icon;      // sprite name
  std::int8_t gender = 0;

  static const plat::refl::Fields<CharacterPortrait>& fields() {
    static const plat::refl::Fields<CharacterPortrait> f =
        plat::refl::Fields<CharacterPortrait>(std::string(kClassName))
            .base<Sample>()
            .field("describe", &CharacterPortrait::describe)
            .field("icon", &CharacterPortrait::icon)
            .field("gender", &CharacterPortrait::gender);
    return f;
  }
};

namespace CharacterPortraits {

using List = std::vector<std::shared_ptr<const CharacterPortrait>>;

// Every row of that gender in table order; empty (the table logs its own
// failure) when the table is missing.
List GetGenders(Gender gender);
const List& GetGirls();
const List& GetBoys();
// The row with that id, or null.
std::shared_ptr<const CharacterPortrait> Get(std::int16_t sid);

// Uses these rows in place of the packaged table and forgets the cached lists
// (tests, and a package that was updated). Null goes back to the package.
void SetTable(std::shared_ptr<const SampleContext<CharacterPortrait>> table);

}  // namespace CharacterPortraits
