#pragma once
// The tint of a named frame in each active cell of a list, as six hexadecimal digits,
// or "" where the frame is hidden: what the quality frames of award cells show.
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "tests/support/WidgetShown.h"

namespace testing_support {

inline std::vector<std::string> FrameTints(const plat::GameObject* list, std::string_view frameName) {
  std::vector<std::string> tints;
  for (std::size_t i = 0; list && i < list->childCount(); ++i) {
    const plat::GameObject* cell = list->GetChild(i);
    if (!cell->activeSelf()) continue;
    const plat::GameObject* frame = cell->FindChild(frameName);
    if (!widgetShown(frame)) {
      tints.emplace_back();
      continue;
    }
    const plat::Color c = frame->GetComponent<plat::ui::Widget>()->color;
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    tints.push_back(fmt::format("{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b)));
  }
  return tints;
}

}  // namespace testing_support
