#pragma once
// The corps stock cap.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Techs.h"

namespace corps_screen_tests {

// The corps' mineral cap through its stock cap tech.
inline void setStockCap(Corps& corps, std::int32_t cap) {
  auto tech = std::make_shared<CorpsTech>();
  tech->increaseVal = static_cast<float>(cap);
  corps.techMap.insert_or_assign(CorpsTech::kStockCapType, tech);
}

}  // namespace corps_screen_tests
