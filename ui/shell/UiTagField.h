#pragma once
// A panel tag set with a template, read by the tag's name ("MainScreen"). A name that
// is no tag is reported and leaves the member as it was.
#include <string_view>

#include "platform/ui/template/FieldReader.h"
#include "ui/shell/UiTag.h"

namespace Corvane::UI {

void ReadUiTag(plat::ui::FieldReader& fields, std::string_view key, UiTag& out);

}  // namespace Corvane::UI
