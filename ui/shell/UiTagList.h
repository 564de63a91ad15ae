#pragma once
// Every panel tag, in the order of their values (None first), from the one table of tag
// names: code that walks all panels reads this, so a new tag is walked once it is named.
#include <span>

#include "ui/shell/UiTag.h"

namespace Corvane::UI {

std::span<const UiTag> AllUiTags();

}  // namespace Corvane::UI
