/*
 * Builds in code the widget tree of the applicant pop-up, nesting an item line in a grid, the grid
 * in a scroll view and that view in the root.
 */
#pragma once
// The applicant pop-up's template: its scroll view "ApplyList/ApplyList" and the lines' grid.
#include "platform/ui/template/TemplateBuilder.h"

namespace corps_screen_tests {

inline plat::ui::TemplateBuilder applyListTemplate() {
  using plat::ui::TemplateBuilder;
  // The name must match the grid's itemTemplate value; the line itself stays inactive, as a
  // pattern for the rows.
  TemplateBuilder line("Applicant");
  line.layer(8).active(false).component("Widget", {{"width", 200}, {"height", 30}});
  TemplateBuilder grid("Grid");
  grid.layer(8).component("Grid", {{"cellHeight", 32}, {"maxPerLine", 1}})
      .component("ItemsSourceBinding", {{"path", "ApplyNoticeList"}, {"itemTemplate", "Applicant"}})
      .child(line);
  return TemplateBuilder("POP_ApplyList").layer(8).component("DataContext").component("POP_ApplyList")
      .child(TemplateBuilder("ApplyList").layer(8).child(
          TemplateBuilder("ApplyList").layer(8).component("Panel").component("ScrollView").child(grid)));
}

}  // namespace corps_screen_tests
