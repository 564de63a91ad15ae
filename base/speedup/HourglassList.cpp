/*
 * Keeps an hourglass list in step with the player's hourglasses and moves its scroll value in
 * tenths. The row objects are reused by position, and the scroll value lives on the bar when there
 * is one, otherwise in value_.
 */
#include "base/speedup/HourglassList.h"

#include <fmt/format.h>

#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"

void FillHourglassRows(plat::bind::ObservableList<TimeHourglassItem>& rows, std::int32_t useType,
                       std::int32_t targetUid, std::int32_t refineType, const std::string& link) {
  std::size_t filled = 0;
  // Without a player nothing is filled, so the loop at the end removes every row.
  if (const std::shared_ptr<Player>& player = Player::player) {
    for (const std::shared_ptr<TimeHourglass>& hourglass : player->TimeHourglassList()) {
      if (filled >= rows.size()) rows.add(std::make_shared<TimeHourglassItem>());
      rows.at(filled)->Refresh(hourglass, useType, targetUid, refineType, link);
      ++filled;
    }
  }
  while (rows.size() > filled) rows.removeAt(rows.size() - 1);
}

std::string HourglassLink(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
  return fmt::format("{0}:{1}:{2}:{3}", a, b, c, d);
}

void HourglassScroll::Find(plat::GameObject& root, std::string_view sliderPath, std::string_view listPath) {
  plat::GameObject* slider = root.FindChild(sliderPath);
  bar = plat::Ref<plat::ui::ProgressBar>(slider ? slider->GetComponent<plat::ui::ProgressBar>() : nullptr);
  plat::GameObject* list = root.FindChild(listPath);
  view = plat::Ref<plat::ui::ScrollView>(list ? list->GetComponent<plat::ui::ScrollView>() : nullptr);
}

void HourglassScroll::setValue(float value) {
  // Stored here as well, so value() still has a number to return when no bar was found.
  value_ = value;
  if (bar) bar->setValue(value);
}

void HourglassScroll::Reset() {
  if (view) view->ResetPosition();
  setValue(0.0f);
}

void HourglassScroll::RightMove(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight) {
  // From 0.5 this steps to 0.6; from 0.95 the sum passes 1, so the value is set to the end itself.
  // The opposite arrow appears with the first step away from its end.
  if (value() + 0.1f < 1.0f) {
    setValue(value() + 0.1f);
    showLeft.set(true);
  } else {
    setValue(1.0f);
    showRight.set(false);
  }
}

void HourglassScroll::MoveLeft(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight) {
  if (value() - 0.1f > 0.0f) {
    setValue(value() - 0.1f);
    showRight.set(true);
  } else {
    setValue(0.0f);
    showLeft.set(false);
  }
}

void HourglassScroll::ShowArrows(plat::bind::Property<bool>& showLeft, plat::bind::Property<bool>& showRight) const {
  // Exact comparison works because the moves and Reset set the ends as exactly 0 and 1.
  showLeft.set(value() != 0.0f);
  showRight.set(value() != 1.0f);
}

void PlayFinishNowEffect(const plat::Ref<plat::GameObject>& button) {
  UIEffectManager::ShowFinishNowAt(button.get());
}

void PlayHourglassEffect(const plat::Ref<plat::GameObject>& bar) {
  UIEffectManager::ShowTemporaryEffectAt("Eff_EXP-building", bar.get());
}
