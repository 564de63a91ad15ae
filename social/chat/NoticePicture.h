#pragma once
// Notice texts and their pictures: the pages of a notice, which picture addresses
// may be fetched, and the size read from a downloaded PNG or JPEG (nothing is
// drawn headless, so the bytes and the size are what the picture widget keeps).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/containers/OrderedMap.h"
#include "platform/ui/Texture.h"

// Title to text, in the order the titles first appear.
using NoticePages = plat::OrderedMap<std::string, std::string>;

namespace notice_picture {

// Pages separated by "[(#)]", each "title[(@)]body[(@)]picture" (the picture
// optional, further fields ignored); a page of one field is skipped, and a title
// seen again replaces its page's body (and picture, when given) in its place.
void ParseNotice(std::string_view text, NoticePages& msgs, NoticePages& textures);

// Larger answers are refused.
inline constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
// A download that has not ended by then is given up.
inline constexpr float kTimeoutSeconds = 15.0f;

// http:// or https:// with a host; anything else (file:, data:, a bare path) is refused.
bool IsFetchable(std::string_view address);

// The picture with its bytes and the size read from its header
// (plat::image::ReadImageHeader: a PNG, or a baseline, extended or progressive
// JPEG, 1 to 8192 on each side); null for anything else and for more than
// kMaxBytes.
std::shared_ptr<const plat::ui::Image> Decode(std::string name, std::string bytes);

}  // namespace notice_picture
