/*
 * Reads a tag by name from a template's JSON fields.
 */
#include "ui/shell/UiTagField.h"

#include <optional>
#include <string>

namespace Corvane::UI {

void ReadUiTag(plat::ui::FieldReader& fields, std::string_view key, UiTag& out) {
  const nlohmann::json& all = fields.json();
  const auto it = all.find(std::string(key));
  // An absent key is no error: out keeps its default.
  if (it == all.end()) return;
  if (it->is_string()) {
    if (const std::optional<UiTag> tag = ParseUiTag(it->get_ref<const std::string&>())) {
      out = *tag;
      return;
    }
  }
  // Non-string values, such as a tag's number, also end here.
  fields.mismatch(key, "the name of a panel tag");
}

}  // namespace Corvane::UI
