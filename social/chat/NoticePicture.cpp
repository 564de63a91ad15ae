#include "social/chat/NoticePicture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/web/UrlText.h"

namespace notice_picture {

namespace {

constexpr int kMaxPictureSide = 16384;

struct PictureSize {
  int width = 0;
  int height = 0;
};

std::uint32_t pictureBigEndian(std::string_view b, std::size_t at, std::size_t bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::optional<PictureSize> pngSize(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  return PictureSize{static_cast<int>(std::min<std::uint32_t>(pictureBigEndian(b, 16, 4), kMaxPictureSide + 1)),
              static_cast<int>(std::min<std::uint32_t>(pictureBigEndian(b, 20, 4), kMaxPictureSide + 1))};
}

// The first start-of-frame segment's size; the markers before it are skipped by their lengths.
std::optional<PictureSize> jpegSize(std::string_view b) {
  if (b.size() < 4 || static_cast<std::uint8_t>(b[0]) != 0xFF || static_cast<std::uint8_t>(b[1]) != 0xD8) {
    return std::nullopt;
  }
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<std::uint8_t>(b[at]) != 0xFF) return std::nullopt;
    const std::uint8_t marker = static_cast<std::uint8_t>(b[at + 1]);
    const std::size_t length = pictureBigEndian(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{static_cast<int>(pictureBigEndian(b, at + 7, 2)), static_cast<int>(pictureBigEndian(b, at + 5, 2))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

std::vector<std::string> splitNoticeAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

}  // namespace

void ParseNotice(std::string_view text, NoticePages& msgs, NoticePages& textures) {
  msgs.clear();
  textures.clear();
  for (const std::string& page : splitNoticeAt(text, "[(#)]")) {
    const std::vector<std::string> fields = splitNoticeAt(page, "[(@)]");
    if (fields.size() < 2) continue;
    msgs.insert_or_assign(fields[0], fields[1]);
    if (fields.size() >= 3) textures.insert_or_assign(fields[0], fields[2]);
  }
}

bool IsFetchable(std::string_view address) {
  if (!plat::web::isWebUrl(address)) return false;
  const std::size_t host = address.find("://") + 3;
  return host < address.size() && address[host] != '/';
}

std::shared_ptr<const plat::ui::Image> Decode(std::string name, std::string bytes) {
  if (bytes.size() > kMaxBytes) return nullptr;
  std::optional<PictureSize> size = pngSize(bytes);
  if (!size) size = jpegSize(bytes);
  if (!size || size->width < 1 || size->height < 1 || size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
    return nullptr;
  }
  auto image = std::make_shared<plat::ui::Image>();
  image->name = std::move(name);
  image->width = size->width;
  image->height = size->height;
  image->bytes = std::move(bytes);
  return image;
}

}  // namespace notice_picture
