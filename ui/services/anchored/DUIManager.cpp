/*
 * Finds the layer objects under the manager's root by tag name and swaps which layer's view is
 * shown. Init fills the name map that switchTo and GetTagObj search, so it has to run before
 * either can find a layer; addNode reaches its layer through GetTagObj. switchTo also keeps
 * currentUI, the layer whose view the next switch hides.
 */
#include "ui/services/anchored/DUIManager.h"

#include <array>

#include "core/KestrionDebug.h"
#include "ui/shell/UIInterface.h"

namespace {

// Indexed by the tag's numeric value, so the order must match UiTag: StarMap is 7 and takes the
// eighth entry. TagName gives an empty name for a value outside the table.
constexpr std::array<std::string_view, 14> kTagNames{
    "None",   "MainScreen", "DefendEdit", "TurretFactory", "Battle",        "ColonizeShip", "BattleMode",
    "StarMap", "Formation", "SlgMap",     "StarFactory",   "SelectStarMap", "EliteStarMap", "BossMap"};

Corvane::UI::UIInterface* viewOf(plat::GameObject* layer) {
  return layer ? layer->GetComponent<Corvane::UI::UIInterface>() : nullptr;
}

}  // namespace

std::string_view DUIManager::TagName(UiTag tag) {
  const auto index = static_cast<std::size_t>(tag);
  return index < kTagNames.size() ? kTagNames[index] : std::string_view{};
}

void DUIManager::Init() {
  UI.clear();
  plat::GameObject& root = gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    plat::GameObject* layer = root.GetChild(i);
    // try_emplace keeps the first of two children with the same name.
    if (layer) UI.try_emplace(layer->name(), plat::Ref<plat::GameObject>(layer));
  }
}

void DUIManager::switchTo(UiTag tag) {
  if (tag == UiTag::None) {
    if (Corvane::UI::UIInterface* view = viewOf(currentUI.get())) view->hide();
    currentUI = nullptr;
    return;
  }
  auto it = UI.find(TagName(tag));
  plat::GameObject* layer = it == UI.end() ? nullptr : it->second.get();
  // Tested before the hide below, so a tag without a layer leaves the old one showing and curTag
  // as it was.
  if (!layer || layer == currentUI.get()) return;
  if (Corvane::UI::UIInterface* view = viewOf(currentUI.get())) view->hide();
  currentUI = layer;
  curTag = tag;
  if (Corvane::UI::UIInterface* view = viewOf(layer)) view->show({});
}

plat::GameObject* DUIManager::GetTagObj(UiTag tag) {
  auto it = UI.find(TagName(tag));
  if (it != UI.end() && it->second) return it->second.get();
  KestrionDebug::LogWarning("Not fund this UI:" + std::string(TagName(tag)));
  return nullptr;
}

void DUIManager::addNode(UiTag tag, plat::GameObject& object) {
  plat::GameObject* layer = GetTagObj(tag);
  if (!layer) return;
  object.SetParent(layer, false);
  object.transform().setLocalPosition(plat::Vector3::zero);
  object.transform().setLocalRotation(plat::Quaternion::identity);
  object.transform().setLocalScale(plat::Vector3::one);
}
