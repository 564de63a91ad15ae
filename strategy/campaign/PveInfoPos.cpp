/*
 * Keeps a region's occupation text current and shows it on the fitting side of the region's
 * object. Awake settles the region from the object's name, subscribes to RefreshPveInfo and fills
 * the labels once. Refresh writes the same text to both labels, while Update only switches their
 * holders, so the side can change without a new text.
 */
#include "strategy/campaign/PveInfoPos.h"

#include <cstdint>
#include <string>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "player/Player.h"

namespace {

std::int32_t heldUnlessRetaken(const Player::StarMap& stars) {
  std::int32_t count = 0;
  // Adds 1 or 0 per entry. A null star, one not passed and one marked reoccupy each add 0, so one
  // of each beside a plainly passed star gives 1.
  for (const auto& [sid, star] : stars) count += star && star->isPassed() && !star->reoccupy;
  return count;
}

void show(const plat::Ref<plat::GameObject>& object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

std::string lockText(std::int16_t newestStar) {
  const auto tables = SampleFactoryComponent::Tables();
  // Without tables or without a row for the star the lock text is empty.
  const auto row = tables ? tables->fieldStarSample.get(newestStar) : nullptr;
  if (!row) return {};
  return plat::text::Format(plat::ui::Localization::Get("XiNuo_Lock"), plat::ui::Localization::Get(row->name));
}

}  // namespace

void PveInfoPos::Awake() {
  // Must be settled before Refresh reads it. The search is case-sensitive and matches anywhere in
  // the name: "map_pve_1" gives LaiEn, "PVE" gives SaiNa.
  PveType = gameObject().name().find("pve") != std::string::npos ? ::PveType::LaiEn : ::PveType::SaiNa;
  AddListener();
  Refresh();
}

void PveInfoPos::AddListener() {
  listener_ = Messenger::Subscription(Messenger::AddListener(EGameEvent::RefreshPveInfo, this, &PveInfoPos::Refresh));
}

void PveInfoPos::Refresh() {
  const Player* player = Player::player.get();
  if (!player) return;
  const bool eliteOpen = player->fieldStars.contains(player->unlock_newStar);
  std::string text;
  if (PveType == ::PveType::LaiEn || eliteOpen) {
    const bool normal = PveType == ::PveType::LaiEn;
    text = plat::text::Format("{0}{1}/{2}", plat::ui::Localization::Get("LaiEn_Occupation"),
                              heldUnlessRetaken(normal ? player->fieldStars : player->fieldStars2),
                              normal ? player->fieldStarsNumTotal1 : player->fieldStarsNumTotal2);
    show(LockObj, false);
  } else {
    text = lockText(player->unlock_newStar);
    show(LockObj, true);
  }
  if (LeftLable) LeftLable->text = text;
  if (RightLabel) RightLabel->text = text;
}

void PveInfoPos::Update() {
  if (!LeftObj) return;
  const plat::ui::UiCamera* camera = plat::ui::UiCamera::current();
  if (!camera) return;
  const plat::Vector3 viewport = camera->WorldToViewportPoint(transform().position());
  cur = {viewport.x, viewport.y};
  // Viewport x runs from 0 at the left edge to 1 at the right, so 0.3 shows LeftObj and 0.7
  // RightObj; exactly 0.5 counts as left.
  const bool left = cur.x <= 0.5f;
  show(LeftObj, left);
  show(RightObj, !left);
}
