#pragma once
// The panel tags that have a name but no screen in this client: nothing gives them a
// view or a template, so the panel walk names them instead of opening them. The one list
// of such tags; a tag leaves it when its screen is built.
#include <algorithm>
#include <array>

#include "ui/shell/UiTag.h"

namespace client_road {

inline constexpr std::array kTagsWithoutView = {
    Corvane::UI::UiTag::SlgSmallMap,      Corvane::UI::UiTag::POP_Input,      Corvane::UI::UiTag::RefineCenter,
    Corvane::UI::UiTag::CorpBase,         Corvane::UI::UiTag::SLGBATTLE,      Corvane::UI::UiTag::SlgEstimatedTime,
    Corvane::UI::UiTag::SlgFailure,       Corvane::UI::UiTag::SlgGetReadyBar, Corvane::UI::UiTag::ShipEdit,
    Corvane::UI::UiTag::RefineBuilding,
};

inline bool HasNoView(Corvane::UI::UiTag tag) {
  return std::find(kTagsWithoutView.begin(), kTagsWithoutView.end(), tag) != kTagsWithoutView.end();
}

}  // namespace client_road
