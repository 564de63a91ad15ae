/*
 * Turns an Equipment into the texts, picture names and flags that the three cell types publish as
 * bound properties. Each constructor registers its properties once, and later refreshes only set
 * new values on them. Text that cannot be parsed in an item's position list is logged here and
 * does not reach the caller as an exception.
 */
#include "base/equipment/EquipCells.h"

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"

namespace {

// Positions 1 to 4 are the left column and 5 to 8 the right one; subtracting 4 gives the left
// position in the same row.
constexpr std::uint8_t kFirstRightPos = 5;

std::string qualityColour(std::int32_t quality) {
  return std::string(ResourceDefine::GetEquipQulityCololr(quality).value_or(""));
}

}  // namespace

std::string LevelText(std::int32_t level) { return fmt::format("{}{}", plat::ui::Localization::Get("LV"), level); }

// With folding, a first position of 6 gives IC_equipTip1_2, without it IC_equipTip1_6. A list that
// cannot be parsed counts as empty, and the callers then leave their PosIcon as it was.
std::optional<std::string> PosIconText(const Equipment& item, bool foldRight) {
  try {
    const auto& positions = item.PosList();
    if (positions.empty()) return std::nullopt;
    std::int32_t p = positions.front();
    if (foldRight && p >= kFirstRightPos) p -= 4;
    return fmt::format("IC_equipTip1_{}", p);
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
    return std::nullopt;
  }
}

EquipButton::EquipButton(std::shared_ptr<Equipment> item) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("PosIcon", PosIconProperty);
  registerProperty("Quality", QualityProperty);
  registerProperty("Level", LevelProperty);
  Refresh(std::move(item));
}

// A null item clears only the toggle and the pointer; the texts, the icon and uid keep the values
// of the item before.
void EquipButton::Refresh(std::shared_ptr<Equipment> item) {
  myEquipment = std::move(item);
  ToggleProperty.set(false);
  if (!myEquipment) return;
  const Equipment& e = *myEquipment;
  LevelProperty.set(LevelText(e.level));
  NameProperty.set(e.name.empty() ? std::string("No Name") : plat::ui::Localization::Get(e.name));
  IconProperty.set(e.name.empty() ? std::string("capacitance_LV2") : e.path);
  QualityProperty.set(qualityColour(e.quality));
  if (auto icon = PosIconText(e, false)) PosIconProperty.set(*icon);
  uid = e.UID;
}

EquipContainerButton::EquipContainerButton(std::uint8_t pos) : myConstPos(pos) {
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BG", BGProperty);
  registerProperty("IsEquiped", IsEquipedProperty);
  registerProperty("Frame", FrameProperty);
  registerProperty("IsLocked", IsLockedProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("IsSpecial", IsSpecialProperty);
  registerProperty("UnlockLevel", UnlockLevelProperty);
  // Positions 4 and 8 start without an unlock text. RefreshSpecialCell in Equip_Model writes the
  // one for position 4, while position 3, for example, gets level 3 from here.
  UnlockLevelProperty.set(pos == 4 || pos == 8 ? std::string() : LevelText(pos));
  BGProperty.set(fmt::format("IC_equipBoxShading_{}", pos < kFirstRightPos ? pos : pos - 4));
  Refresh(nullptr, true);
}

// Handles three states: locked, open and empty, and filled. An empty cell keeps its old level
// text, so IsEquiped tells whether that text counts.
void EquipContainerButton::Refresh(std::shared_ptr<Equipment> item, bool locked) {
  IsSpecialProperty.set(false);
  ToggleProperty.set(false);
  IsLockedProperty.set(locked);
  myEquipment = std::move(item);
  if (!myEquipment) {
    IsEquipedProperty.set(false);
    FrameProperty.set("SK_equipBox_1");
    IconProperty.set({});
    return;
  }
  IsEquipedProperty.set(true);
  LevelProperty.set(LevelText(myEquipment->level));
  // The frame follows the item's quality, so quality 3 gives SK_equipBox_3; the empty cell above
  // uses number 1.
  FrameProperty.set(fmt::format("SK_equipBox_{}", myEquipment->quality));
  IconProperty.set(myEquipment->path);
}

EquipComponentButton::EquipComponentButton() {
  registerProperty("Icon", IconProperty);
  registerProperty("IsChoosed", IsChoosedProperty);
  registerProperty("PosIcon", PosIconProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("Choose", [this] { Choose(); });
}

void EquipComponentButton::SetEquipment(std::shared_ptr<Equipment> item) {
  if (!item) {
    myEquipment.reset();
    return;
  }
  myEquipment = std::move(item);
  if (auto icon = PosIconText(*myEquipment, true)) PosIconProperty.set(*icon);
  LevelProperty.set(fmt::format("LV.{}", myEquipment->level));
  uid = myEquipment->UID;
}
