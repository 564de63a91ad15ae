/*
 * Times a resting finger and, once the hold has lasted long enough, searches the UI hits under it
 * for an icon whose tooltip can be shown. Update runs the hold frame by frame and passes the hits
 * to Examine, which picks between a table row and the icon's own text. curIconName joins the two
 * ends: Examine fills it when a tooltip pops, and ReSetState hides the tooltip by that name.
 */
#include "scene/camera/TB2DOrbit.h"

#include <vector>

#include "core/tables/rows/Display.h"
#include "platform/core/Engine.h"
#include "ui/services/widgets/BMTip.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr std::string_view kBlueprintIcons[] = {
    "IC_bluemap_random1", "IC_bluemap_random2", "IC_bluemap_random3", "IC_bluemap_random4",  "IC_bluemap_random5",
    "IC_bluemap_random6", "IC_bluemap_random7", "IC_bluemap_appoint6", "IC_bluemap_appoint7"};

}  // namespace

bool TB2DOrbit::IsExist(std::string_view name) {
  for (std::string_view icon : kBlueprintIcons) {
    if (icon == name) return true;
  }
  return false;
}

void TB2DOrbit::ReSetState() {
  // An empty name means no tooltip is up; the hide call needs the name, so clearing comes after
  // it.
  if (!curIconName.empty()) {
    Corvane::UI::UITopManager::HideToolTip(curIconName);
    curSprite.reset();
    curIconName.clear();
  }
  time = 0.0f;
  lastPos = plat::Vector3::zero;
}

void TB2DOrbit::Start() { cam = plat::Ref<plat::ui::UiCamera>(gameObject().GetComponent<plat::ui::UiCamera>()); }

void TB2DOrbit::Update() {
  const plat::Input& input = engine().input();
  if (input.touchCount() == 0) {
    ReSetState();
    isShow = false;
    return;
  }
  const plat::Vector2 point = input.GetTouch(0).position;
  const plat::Vector3 pointer{point.x, point.y, 0.0f};
  if (lastPos == plat::Vector3::zero) {
    lastPos = pointer;
  } else if (plat::Vector3::Distance(pointer, lastPos) > moveTolerance) {
    // Distance is measured from where the hold began, so slow drift adds up. The zeroed lastPos
    // lets the next frame begin a new hold.
    ReSetState();
    isShow = false;
    return;
  }
  const plat::ui::UiCamera* camera = cam.get();
  if (!camera) return;
  const std::vector<plat::ui::UiHit> hits = camera->RaycastAll(point);
  if (hits.empty()) return;
  // Only frames with a hit count: at 0.03 s a frame and a duration of 0.1, the fourth such frame
  // (0.12) goes on.
  time += engine().time().deltaTime();
  if (time < duration) return;
  for (const plat::ui::UiHit& hit : hits) {
    if (hit.object && !Examine(*hit.object)) break;
  }
}

bool TB2DOrbit::Examine(plat::GameObject& object) {
  plat::ui::Sprite* sprite = object.GetComponent<plat::ui::Sprite>();
  curSprite = plat::Ref<plat::ui::Sprite>(sprite);
  bmTip = plat::Ref<BMTip>(object.GetComponent<BMTip>());
  if (!sprite || sprite->spriteName() == curIconName) return true;
  const std::string& name = sprite->spriteName();
  if (!IsExist(name)) {
    if (auto row = TipInfo::GetTipInfoByIconName(name)) {
      curTipInfo = row;
      curIconName = row->name;
      Corvane::UI::UITopManager::PopToolTip(sprite, row, {}, 0);
    }
    return true;
  }
  // Update clears isShow on lift or slide, so one hold pops one blueprint text.
  if (isShow) return true;
  // A blueprint-box icon without its text component or its tip row cannot show its text.
  BMTip* text = bmTip.get();
  if (!text) return true;
  tip = text->tip;
  if (tip.empty()) return false;
  auto row = TipInfo::GetTipInfoByIconName(name);
  if (!row) return true;
  curTipInfo = row;
  curIconName = row->name;
  Corvane::UI::UITopManager::PopToolTip(sprite, nullptr, tip, 1);
  isShow = true;
  return true;
}
