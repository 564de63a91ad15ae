#pragma once
// The colonize ship upgrade pop-up, embedded as "colonUpgrade_View" in the
// colonize factory and colonize ship screens, which open and close it. Main
// thread only.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/Tweener.h"
#include "strategy/colonize/ColonUpgrade_Model.h"
#include "ui/shell/UIInterface.h"

class ColonUpgrade_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTemplate = "colonUpgrade_View";

  // Makes the template type known to the loader (once).
  static void Register();
  // Loads the pop-up's template under the host panel's object at scale 1,
  // named "colonUpgrade_View"; the host shows and hides it. Null, with a
  // warning, when the template or its view is missing.
  static ColonUpgrade_View* Embed(plat::GameObject& host);

  std::shared_ptr<ColonUpgrade_Model> model;
  // The tween on the panel's own object; may be unset.
  plat::Ref<plat::ui::Tweener> myTween;

  void Awake() override;
  // Plays "SE_chat_open" and shows the station (null: an empty list).
  void InitUpgradeModel(std::shared_ptr<ColonizeStation> station);
  // Plays the tween forward, when there is one.
  void TweenPlay();
  void Clear() override;
  void back() override {}
  // The base's show with an empty list, and its hide.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
};
