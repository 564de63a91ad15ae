#pragma once
// Custom numeric patterns ("0.0", "#,##0", "0.##;(0.##);zero"), applied to
// digits already made (NumberDigits.h). Internal to NumberFormat.
#include <string>
#include <string_view>

#include "platform/text/NumberDigits.h"

namespace plat::text::detail {

std::string formatCustom(Digits number, std::string_view format);

}  // namespace plat::text::detail
