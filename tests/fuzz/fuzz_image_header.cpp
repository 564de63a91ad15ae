// Any bytes give a refusal or a size within the cap; nothing is read past them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/image/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (int cap : {plat::image::kDefaultMaxImageSide, 16}) {
    const plat::image::ImageHeader header = plat::image::ReadImageHeader(bytes, cap);
    if (header.ok()) {
      if (header.size.width < 1 || header.size.height < 1 || header.size.width > cap || header.size.height > cap) {
        std::abort();
      }
    } else if (header.size.width != 0 || header.size.height != 0 || header.error.empty()) {
      std::abort();
    }
  }
  return 0;
}
