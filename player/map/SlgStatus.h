#pragma once
// The kinds of map war and the state of the war the player looks at.
#include <cstdint>

enum class SlgType : std::int32_t { None = 0, CorpsWar = 1, SoloWar = 2, Slg3V3War = 3, CampBattle = 4 };

// NotInWar: sign-up and waiting; OutWar: the player's corps is out of the running war.
enum class SlgStatus : std::int32_t { NotInWar = 0, InWar = 1, OutWar = 2, End = 3 };
