// Texts of the store screen that come from outside: a gift package's contents
// (the package's gearId) and the host's price list. The first byte picks the
// reader; the rest is the text. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "commerce/store/GiftItem.h"
#include "commerce/store/Store_View.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    plat::log::setEcho(false);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    for (const auto& prop : GiftGears(1, text, data[0] % 4 == 0)) {
      if (!prop) __builtin_trap();
    }
  } else {
    (void)ReadGoodsPrice(text);
  }
  return 0;
}
