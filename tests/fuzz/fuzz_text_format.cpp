// Format strings and number texts come from data files and the server: no
// input may crash the formatter, the parser or the regex wrapper. The first
// byte picks the entry point; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/text/Regex.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf16Ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 5) {
      case 0:
        (void)plat::text::Format(text, 1234.5, -7, "s", 0.1f, plat::text::DateTime{2024, 3, 9, 7, 5, 3},
                                 static_cast<std::uint8_t>(200));
        break;
      case 1:
        (void)plat::text::toText(-12.345, text);
        (void)plat::text::toText(7, text);
        (void)plat::text::toText(plat::text::DateTime{2024, 3, 9}, text);
        break;
      case 2:
        (void)plat::text::TryParse<int>(text);
        (void)plat::text::TryParse<std::uint64_t>(text, true);
        (void)plat::text::TryParse<float>(text);
        (void)plat::text::TryParse<double>(text);
        break;
      case 3: {
        const plat::text::Regex regex(text);
        (void)regex.Replace("abc 123 中文 😀", "[$1]");
        (void)regex.Split("a,b;c");
        break;
      }
      default: {
        const int length = plat::text::Utf16Length(text);
        (void)plat::text::Substring(text, length / 2);
        (void)plat::text::Trim(text);
        break;
      }
    }
  } catch (const plat::text::FormatError&) {
  } catch (const plat::text::ArgumentError&) {
  }
  return 0;
}
