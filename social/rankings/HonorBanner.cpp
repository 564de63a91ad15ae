/*
 * Fills one military rank's bound values from its table row and tier, and writes the tier's two
 * heights straight into the attached widget. The constructor does the data part once, while the
 * layout waits for ItemObjectInit to bring a widget. isInit ties these together: a different
 * widget clears it and a finished Refresh sets it.
 */
#include "social/rankings/HonorBanner.h"

#include <array>
#include <utility>

#include "core/boot/ProcessServices.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace {

struct HonorTier {
  const char* colorA;
  const char* colorB;
  const char* colorC;
  const char* colorD;
  std::int32_t height;
  std::int32_t indicateHeight;
};

// Tiers 1 to 6, by subLevel.
constexpr std::array<HonorTier, 6> kHonorTiers{{
    {"252c32", "4d5f6d", "", "", 200, -60},
    {"172f34", "39575c", "", "", 240, -20},
    {"14374f", "355f8e", "", "", 330, 60},
    {"36204e", "75468a", "", "", 410, 140},
    {"6d551a", "969453", "7d6e31", "", 450, 180},
    {"852225", "ff5e61", "b93c40", "9f2e32", 530, 260},
}};

// The first object named so below the root, depth first.
plat::GameObject* honorDescendant(plat::GameObject& root, std::string_view name) {
  // A child is tested before its own children, and its whole subtree before the next sibling. A
  // match deep under the first child therefore wins over a direct second child of the same name.
  // The root itself is not tested.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    plat::GameObject* child = root.GetChild(i);
    if (!child) continue;
    if (child->name() == name) return child;
    if (plat::GameObject* found = honorDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

HonorBanner::HonorBanner(std::shared_ptr<const MilitaryRank> row) : rank(std::move(row)) {
  registerProperty("Title", Title);
  registerProperty("Score", Score);
  registerProperty("Index", Index);
  registerProperty("Icon", Icon);
  registerProperty("IsCurrent", IsCurrent);
  registerProperty("ColorA", ColorA);
  registerProperty("ColorB", ColorB);
  registerProperty("ColorC", ColorC);
  registerProperty("ColorD", ColorD);
  if (!rank) return;
  Title.set(localizedText(rank->name));
  Score.set(rank->minScore);
  Index.set(rank->subLevel);
  Icon.set(rank->rankIcon);
  // subLevel counts from 1 and the table from 0: subLevel 3 reads entry 2, giving heights 330 and
  // 60. Outside the range the title, score and icon set above still stand.
  if (rank->subLevel < 1 || rank->subLevel > static_cast<std::int32_t>(kHonorTiers.size())) return;
  const HonorTier& tier = kHonorTiers[static_cast<std::size_t>(rank->subLevel - 1)];
  ColorA.set(tier.colorA);
  ColorB.set(tier.colorB);
  ColorC.set(tier.colorC);
  ColorD.set(tier.colorD);
  height = tier.height;
  indicateheight = tier.indicateHeight;
}

void HonorBanner::ItemObjectInit(plat::GameObject& object) {
  // A new widget is laid out anew; the same widget only once.
  if (itemObject.get() != &object) isInit = false;
  // Comes after the comparison, which needs the previously attached widget, and before Refresh,
  // which works on the attached one.
  ItemContext::ItemObjectInit(object);
  Refresh();
}

void HonorBanner::Refresh() {
  plat::GameObject* widget = itemObject.get();
  if (isInit || !widget) return;
  if (plat::GameObject* root = honorDescendant(*widget, "Root")) {
    if (auto* sprite = root->GetComponent<plat::ui::Sprite>()) sprite->height = height;
  }
  if (plat::GameObject* indicate = honorDescendant(*widget, "indicate")) {
    plat::Vector3 at = indicate->transform().localPosition();
    at.y = static_cast<float>(indicateheight);
    indicate->transform().setLocalPosition(at);
  }
  // Set even if a named child was not found, so the same widget is not searched again.
  isInit = true;
}
