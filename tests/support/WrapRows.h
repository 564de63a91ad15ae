#pragma once
// Wrap-around lists (WrapList, MultiRowWrapContent) in tests: a small vertical list to
// show, and a driver by whole rows that scrolls the view above the list by itemSize per
// row, so rows leave the region and wrap as a finger's drag would have them; the list's
// item callback sees what each moved row now shows.
//
//   auto& list = testing_support::showWrapRows<plat::ui::WrapList>(ui, "WrapList", {...});
//   testing_support::scrollRows(list, 3);    // three rows on, towards later entries
//   testing_support::scrollRows(list, -1);   // one row back
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ui/ScrollView.h"
#include "platform/ui/WrapList.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

// Shows "View", a vertical scroll view whose region (300 x 200 about (0, -150)) holds two
// rows, with "Rows" below it: four rows "R0".."R3" 100 high and the list component of
// that type with its fields (itemSize, minIndex, maxIndex). The region's centre lies
// between rows, so no row stops exactly on the wrapping edge after whole-row scrolls.
template <class List>
List& showWrapRows(UiDriver& ui, const std::string& type, nlohmann::json fields) {
  using plat::ui::TemplateBuilder;
  TemplateBuilder rows("Rows");
  for (int i = 0; i < 4; ++i) rows.child(TemplateBuilder("R" + std::to_string(i)).component("Widget", {{"height", 100}}));
  rows.component(type, std::move(fields));
  plat::GameObject& view = ui.show(*TemplateBuilder("View")
                                        .component("Panel", {{"clipping", "Clip"}, {"baseClipRegion", {0, -150, 300, 200}}})
                                        .component("ScrollView", {{"movement", "Vertical"}})
                                        .child(rows)
                                        .build());
  return *view.FindChild("Rows")->GetComponent<List>();
}

// Positive rows move the content up (a vertical list) or left (a horizontal one). False,
// moving nothing, when the list has no scroll view above it yet (before it started).
inline bool scrollRows(plat::ui::WrapList& list, int rows) {
  plat::ui::ScrollView* view = list.scrollView();
  if (!view) return false;
  const float by = static_cast<float>(rows * list.itemSize);
  view->MoveRelative(list.horizontal() ? plat::Vector3{-by, 0, 0} : plat::Vector3{0, by, 0});
  return true;
}

}  // namespace testing_support
