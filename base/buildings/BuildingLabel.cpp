/*
 * Ties a label state to the sprites and texts of one scene copy. bind looks the parts up once and
 * show then writes a whole state onto whichever of them exist, so bind has to come first and show
 * can be repeated after each change.
 */
#include "base/buildings/BuildingLabel.h"

#include <string_view>
#include <utility>

#include "platform/ui/Button.h"

namespace {

template <class T>
T* partOf(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void BuildingLabelParts::bind(DUIAdapter& labelAdapter, std::function<void()> onClick) {
  adapter = labelAdapter;
  plat::GameObject* copy = labelAdapter.uiObj.get();
  if (!copy) return;
  circle = copy->FindChild("Circle1");
  rootSprite = copy->GetComponent<plat::ui::Sprite>();
  name = partOf<plat::ui::Label>(*copy, "Name");
  state = partOf<plat::ui::Label>(*copy, "State");
  icon = partOf<plat::ui::Sprite>(*copy, "Circle1/Sprite");
  frames = partOf<PLEXOSpriteAnimate>(*copy, "Circle1/Sprite");
  // The former connection goes first, so a copy without a circle button is left with no click at
  // all rather than the old one.
  click.reset();
  if (plat::ui::Button* button = circle ? circle->GetComponent<plat::ui::Button>() : nullptr) {
    click = button->onClick.connect(std::move(onClick));
  }
}

void BuildingLabelParts::show(const BuildingLabelState& shown) const {
  DUIAdapter* dui = adapter.get();
  if (!dui) return;
  dui->IsVisiable(shown.visible);
  if (plat::ui::Label* label = name.get()) label->text = shown.name;
  // An empty state text or sprite name means "leave as is", unlike the name, which is written even
  // when empty.
  if (plat::ui::Label* label = state.get(); label && !shown.state.empty()) label->text = shown.state;
  if (plat::GameObject* mark = circle.get()) mark->SetActive(shown.circleShown);
  if (plat::ui::Sprite* sprite = rootSprite.get()) sprite->color = shown.highlighted ? kHighlight : plat::Color::white;
  if (plat::ui::Sprite* sprite = icon.get(); sprite && !shown.circleSprite.empty()) sprite->setSpriteName(shown.circleSprite);
  if (PLEXOSpriteAnimate* animation = frames.get()) {
    animation->setEnabled(shown.animationPlaying);
    animation->SetPlay(shown.animationPlaying, true);
  }
}
