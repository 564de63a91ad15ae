// Any notice text splits into pages without failing, every title maps to the text
// of a page, and any bytes either are refused as a picture or give a size in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "social/chat/NoticePicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  NoticePages msgs;
  NoticePages textures;
  notice_picture::ParseNotice(text, msgs, textures);
  for (const auto& [title, picture] : textures) {
    if (!msgs.contains(title)) std::abort();
  }
  if (msgs.size() > text.size()) std::abort();
  auto image = notice_picture::Decode("fuzz", text);
  if (image && (image->width < 1 || image->height < 1 || image->bytes.size() != size)) std::abort();
  return 0;
}
