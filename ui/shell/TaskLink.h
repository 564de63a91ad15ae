#pragma once
// A task link: the text by which missions, activity tasks, skins and worker
// buttons name a screen and its arguments, "Tag:part:part". Parts are cut at
// every ":", an empty text between two colons is an empty part, and one colon
// at the very end adds no part. The readers answer nothing for a part that is
// missing or does not read as asked, so a malformed link can be refused
// before anything is opened.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/shell/UiTag.h"

namespace Corvane::UI {

class TaskLink {
 public:
  explicit TaskLink(std::string_view link);

  const std::string& text() const { return text_; }
  // The number of parts, the first (the tag) included.
  std::size_t count() const { return parts_.size(); }
  // The tag the first part names.
  std::optional<UiTag> tag() const;

  std::optional<std::string> Text(std::size_t index) const;
  std::optional<std::int32_t> Int(std::size_t index) const;
  std::optional<std::int16_t> Short(std::size_t index) const;
  std::optional<std::int8_t> SByte(std::size_t index) const;
  // "True" or "False" in any letter case, blanks around allowed.
  std::optional<bool> Bool(std::size_t index) const;

 private:
  std::string text_;
  std::vector<std::string> parts_;
};

}  // namespace Corvane::UI
