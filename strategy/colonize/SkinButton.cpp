/*
 * Keeps one list row's bound properties in step with its skin and with the station the list
 * compares against. The constructor registers properties and commands first, then fills in the
 * values. Selecting a row clears its siblings through the host before the skin is broadcast, and
 * the host is locked anew at each use because the row doesn't keep it alive.
 */
#include "strategy/colonize/SkinButton.h"

#include <utility>

#include "strategy/colonize/SkinEvents.h"

SkinButton::SkinButton(std::shared_ptr<Skin> skin, std::weak_ptr<SkinListHost> host)
    : skin(std::move(skin)), host_(std::move(host)) {
  registerProperty("LeftCount", LeftCountProperty);
  registerProperty("ColonizeSkinName", ColonizeSkinNameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BeSelect", BeSelectProperty);
  registerProperty("selectColor", selectColorProperty);
  registerProperty("IsEquip", IsEquipProperty);
  registerProperty("ShowCount", ShowCountProperty);
  registerCommand("OnSelectSkin", [this] { OnSelectSkin(); });
  registerCommand("OnSelectFacSkin", [this] { OnSelectFacSkin(); });
  BeSelect(false);
  Refresh();
}

void SkinButton::BeSelect(bool selected) {
  BeSelectProperty.set(selected);
  selectColorProperty.set(selected ? kSelectedColor : kUnselectedColor);
}

void SkinButton::Refresh() {
  if (!skin) return;
  const bool isDefault = skin->sid == skin->defaultSkin;
  LeftCountProperty.set(skin->LeftCount);
  ColonizeSkinNameProperty.set(skin->skinName);
  IconProperty.set(skin->showIcon);
  const std::shared_ptr<SkinListHost> host = host_.lock();
  const std::shared_ptr<ColonizeStation> station = host ? host->SkinStation() : nullptr;
  // A worn sid of 0 means no skin was put on, so the default row counts as worn: if the default
  // skin is 5, a station with 0 marks row 5.
  const std::int16_t worn = station ? station->m_skinSid : std::int16_t{-1};
  IsEquipProperty.set(station && (worn == skin->sid || (worn == 0 && isDefault)));
  ShowCountProperty.set(!isDefault);
}

void SkinButton::OnSelectSkin() {
  BeSelect(true);
  if (const std::shared_ptr<SkinListHost> host = host_.lock()) {
    const auto& rows = host->SkinRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::shared_ptr<SkinButton> row = rows.at(i);
      // Another row with the same sid keeps its state, and rows without a skin are cleared. If
      // this row has no skin, the others are all cleared.
      if (row && row.get() != this && (!row->skin || !skin || row->skin->sid != skin->sid)) row->BeSelect(false);
    }
  }
  BroadcastSkinListChange(skin);
}
