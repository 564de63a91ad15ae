/*
 * Cuts a link into parts once, then parses each part only when a reader asks for it. Part 0 is the
 * tag, so arguments start at index 1.
 */
#include "ui/shell/TaskLink.h"

#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "ui/shell/UIArgs.h"

namespace Corvane::UI {

// The full link is kept for text() before one final colon is dropped: "Store:a:" gives the parts
// "Store" and "a", while "Store:a::" also gives an empty third part. An empty link has no parts,
// so every reader answers nothing.
TaskLink::TaskLink(std::string_view link) : text_(link) {
  if (link.empty()) return;
  if (link.back() == ':') link.remove_suffix(1);
  parts_ = plat::text::Split(link, U':');
}

std::optional<UiTag> TaskLink::tag() const {
  if (parts_.empty()) return std::nullopt;
  return ParseUiTag(parts_.front());
}

std::optional<std::string> TaskLink::Text(std::size_t index) const {
  if (index >= parts_.size()) return std::nullopt;
  return parts_[index];
}

namespace {
// Shared by the integer readers; T sets the type the part must parse as.
template <class T>
std::optional<T> number(const std::vector<std::string>& parts, std::size_t index) {
  if (index >= parts.size()) return std::nullopt;
  return plat::text::TryParse<T>(parts[index]);
}
}  // namespace

std::optional<std::int32_t> TaskLink::Int(std::size_t index) const { return number<std::int32_t>(parts_, index); }
std::optional<std::int16_t> TaskLink::Short(std::size_t index) const { return number<std::int16_t>(parts_, index); }
std::optional<std::int8_t> TaskLink::SByte(std::size_t index) const { return number<std::int8_t>(parts_, index); }

std::optional<bool> TaskLink::Bool(std::size_t index) const {
  if (index >= parts_.size()) return std::nullopt;
  return ParseBoolText(parts_[index]);
}

}  // namespace Corvane::UI
