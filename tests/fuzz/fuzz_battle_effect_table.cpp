// Any battle effect table text reads without a crash: rows that parse pass the table's
// parameter check, and their target bits and first parameter either read or fail with
// the configuration error.
#include <cstddef>
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "core/tables/TableXml.h"
#include "core/tables/rows/BattleEffect.h"
#include "platform/log/Log.h"
#include "platform/refl/Scalar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (plat::log::setEcho(false), true);
  (void)quiet;
  std::string text(reinterpret_cast<const char*>(data), size);
  pugi::xml_document document;
  SampleContext<BattleEffect> table;
  try {
    tablexml::parse(document, text);
    tablexml::readRows(document, table);
  } catch (const plat::refl::ReadError&) {
    return 0;
  }
  for (const BattleEffect& row : table) {
    auto copy = std::static_pointer_cast<BattleEffect>(row.Clone());
    try {
      copy->TargetBits();
      copy->Pamr1Float();
    } catch (const BattleEffectConfigError&) {
    }
  }
  return 0;
}
