#pragma once
// OperationMode: the pending kind of fleet dispatch. The cell HUD holds the current one
// (UISelectUnit::curMode); the dispatch panel copies it when it opens.
#include <cstdint>

enum class OperationMode : std::int32_t {
  NONE = 0,
  MOVEATK = 1,
  MOVECOLON = 2,
  CHONGDONGATK = 3,
  TPATK = 4,
  ATTACK = 5,
  GARRSION = 6,
  SCAN = 7,
  BUILD = 8,
  SENDCORPSHIP = 9,
  BACKCORPSHIP = 10,
  ColonAttack = 11,
};
