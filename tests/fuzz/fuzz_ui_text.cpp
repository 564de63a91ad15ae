// Label markup comes from the server (chat, notices), templates and language files
// from the package: none may crash the parsers. The first byte picks the entry point;
// the rest is the text. Escaped text must always show exactly as it was given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/template/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  plat::log::setEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      (void)plat::ui::ParseMarkup(text);
      if (plat::ui::StripMarkup(plat::ui::EscapeMarkup(text)) != text) __builtin_trap();
      break;
    }
    case 1:
      (void)plat::ui::Template::Parse(text, "fuzz");
      break;
    case 2:
      (void)plat::ui::Localization::ParseTable(text, "fuzz");
      break;
  }
  return 0;
}
