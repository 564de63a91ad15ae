// Texts of the store screen that come from outside: a gift package's contents
// (the package's gearId), the host's price list and a lucky box's preview,
// chance and box-id texts. The first byte picks the reader; the rest is the
// text. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "commerce/store/ChestTexts.h"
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
  switch (data[0] % 4) {
    case 0:
    case 2:
      for (const auto& prop : GiftGears(1, text, data[0] % 4 == 0)) {
        if (!prop) __builtin_trap();
      }
      break;
    case 1:
      (void)ReadGoodsPrice(text);
      break;
    default: {
      LuckyBox box;
      box.showMaterial = box.showColor = box.posiblility = text;
      const auto show = chest_texts::ReadLuckyBox(box);
      if (show.chances.size() > chest_texts::kMaxPieces) __builtin_trap();
      Goods goods;
      goods.directSid = text;
      (void)chest_texts::LuckyBoxId(goods, data[0] / 4);
    }
  }
  return 0;
}
