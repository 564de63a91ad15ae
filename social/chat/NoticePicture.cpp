/*
 * Splits a notice text into two maps keyed by title, one of bodies and one of pictures, and checks
 * a picture's address before its download and its bytes after it.
 */
#include "social/chat/NoticePicture.h"

#include <utility>
#include <vector>

#include "platform/image/ImageHeader.h"
#include "platform/web/UrlText.h"

namespace notice_picture {

namespace {

// Empty parts are kept and there is at least one: "a[(#)]" gives "a" and "". The separator must
// not be empty, or the search would never advance.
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
    // A repeated title that brings no picture keeps the one from its earlier page.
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
  const plat::image::ImageHeader header = plat::image::ReadImageHeader(bytes);
  if (!header.ok()) return nullptr;
  auto image = std::make_shared<plat::ui::Image>();
  image->name = std::move(name);
  image->width = header.size.width;
  image->height = header.size.height;
  image->bytes = std::move(bytes);
  return image;
}

}  // namespace notice_picture
