/*
 * Sums the refineries of one type into a summary cell. Refresh sets icon and colour from a row,
 * then AddData is called once for each refinery.
 */
#include "base/refinery/RefineButton.h"

#include "base/refinery/RefineRules.h"
#include "platform/text/Format.h"
#include "ui/shell/ShellServices.h"

using Corvane::UI::Localize;

RefineButton::RefineButton() {
  registerProperty("Icon", IconProperty);
  registerProperty("CapText", CapTextProperty);
  registerProperty("SpeedText", SpeedTextProperty);
  registerProperty("RefineColor", RefineColorProperty);
}

RefineButton::RefineButton(const std::shared_ptr<RefineBuilding>& row) : RefineButton() { Refresh(row); }

void RefineButton::Refresh(const std::shared_ptr<RefineBuilding>& row) {
  if (!row) return;
  IconProperty.set(row->GetResIconRefine());
  RefineColorProperty.set(row->GetResColorHex());
}

void RefineButton::AddData(const std::shared_ptr<RefineBuilding>& row) {
  if (!row) return;
  // The totals only grow, so adding a row twice counts it twice. Rows with 30/100 and 50/200 show
  // 80/300.
  currentRes += row->ResCount();
  totalCap += row->GetMineCap();
  produceRate += RefineRules::GetMineRate(*row);
  CapTextProperty.set(plat::text::Format("{0} {1}/{2}", Localize("capacity"), currentRes, totalCap));
  SpeedTextProperty.set(plat::text::Format("{0} {1}/{2}", Localize("mine_rate"), produceRate, Localize("hour")));
}
