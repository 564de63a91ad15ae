/*
 * Turns the two buttons of the selection layer into a campaign type and a switch to the star-map
 * screen. The model's constructor binds the button commands to ClickBlue and ClickRed, and both
 * enter through enterStarMap. Player and star-map state is reached only through the shared hooks,
 * so SetHooks has to run before a click can see a newest star or unlock the red side.
 */
#include "ui/services/anchored/DynSelectStarMap.h"

#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

DynSelectStarMap_Model::Hooks& starMapHooks() {
  static DynSelectStarMap_Model::Hooks h;
  return h;
}

void enterStarMap(std::int32_t pveType) {
  // The type is set before the screen is entered, so that the screen can already read it when it
  // opens.
  if (starMapHooks().setCurPveType) starMapHooks().setCurPveType(pveType);
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Enter(Corvane::UI::UiTag::StarMap);
}

}  // namespace

void DynSelectStarMap_Model::SetHooks(Hooks h) { starMapHooks() = std::move(h); }

DynSelectStarMap_Model::DynSelectStarMap_Model() {
  registerCommand("ClickBlue", [this] { ClickBlue(); });
  registerCommand("ClickRed", [this] { ClickRed(); });
}

void DynSelectStarMap_Model::ClickBlue() { enterStarMap(static_cast<std::int32_t>(PveType::LaiEn)); }

void DynSelectStarMap_Model::ClickRed() {
  // Without the hook the star is 0, and without starUnlocked the click goes on to the locked
  // branch below.
  const std::int16_t star = starMapHooks().newestStar ? starMapHooks().newestStar() : 0;
  if (starMapHooks().starUnlocked && starMapHooks().starUnlocked(star)) {
    enterStarMap(static_cast<std::int32_t>(PveType::SaiNa));
    return;
  }
  const auto tables = SampleFactoryComponent::Tables();
  const auto row = tables ? tables->fieldStarSample.getInstance(star) : nullptr;
  if (!row) return;
  const std::string text =
      plat::text::Format(plat::ui::Localization::Get("XiNuo_Lock"), plat::ui::Localization::Get(row->name));
  Corvane::UI::UITopManager::popWarning(text, {}, true);
}

CORVANE_HOOK_TABLE(DynSelectStarMap_Model::Hooks, "DynSelectStarMap_Model::Hooks", starMapHooks(), newestStar, starUnlocked, setCurPveType);
