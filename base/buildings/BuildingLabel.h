#pragma once
// The floating label of a station building or slot, a scene-anchored copy of a label
// template: the parts the template holds ("Circle1", "Circle1/Sprite", "Name", "State"
// and the sprite on its root), found once the adapter has made the copy, and the label
// state shown on them. Main thread only.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/widgets/Animations.h"

// What the floating label shows.
struct BuildingLabelState {
  bool visible = false;
  std::string name;
  std::string state;
  bool circleShown = false;
  // The root sprite painted in the running-or-upgradable colour (else white).
  bool highlighted = false;
  std::string circleSprite;
  bool animationPlaying = false;
};

struct BuildingLabelParts {
  static constexpr plat::Color kHighlight{0.949f, 0.71f, 0.086f, 1.0f};

  plat::Ref<DUIAdapter> adapter;
  plat::Ref<plat::GameObject> circle;
  plat::Ref<plat::ui::Sprite> rootSprite;
  plat::Ref<plat::ui::Label> name;
  plat::Ref<plat::ui::Label> state;
  plat::Ref<plat::ui::Sprite> icon;
  plat::Ref<PLEXOSpriteAnimate> frames;
  plat::ui::Connection click;

  // Keeps the adapter and finds the parts of its copy; a click on "Circle1" runs onClick.
  // A part the template lacks stays empty.
  void bind(DUIAdapter& labelAdapter, std::function<void()> onClick);
  bool bound() const { return adapter.get() != nullptr; }
  // The state on the parts; nothing before bind. "State" keeps its text when the state
  // has none.
  void show(const BuildingLabelState& shown) const;
};
