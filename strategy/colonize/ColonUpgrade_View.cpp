/*
 * Embeds the upgrade pop-up in a host's panel and passes stations on to its model. A host calls
 * Embed once, then InitUpgradeModel for each station to show; the view itself decides nothing
 * about opening or closing.
 */
#include "strategy/colonize/ColonUpgrade_View.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

void ColonUpgrade_View::Register() {
  // The check makes repeated calls harmless, so Embed can call this every time.
  if (!plat::ui::TemplateRegistry::Has("ColonUpgrade_View")) {
    plat::ui::TemplateRegistry::Register<ColonUpgrade_View>("ColonUpgrade_View");
  }
}

ColonUpgrade_View* ColonUpgrade_View::Embed(plat::GameObject& host) {
  // Has to precede the load, so that the loader knows the view type the template names.
  Register();
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(kTemplate, plat::Ref<plat::GameObject>(host));
  ColonUpgrade_View* view = made ? made->GetComponent<ColonUpgrade_View>() : nullptr;
  if (!view) {
    // An instance that loaded without the view is destroyed, so no stray object stays under the
    // host.
    if (made) plat::Destroy(*made);
    plat::log::warning("the colonize upgrade pop-up's template or view is missing");
    return nullptr;
  }
  made->setName(kTemplate);
  made->transform().setLocalScale(plat::Vector3::one);
  return view;
}

void ColonUpgrade_View::Awake() {
  myTween = plat::Ref<plat::ui::Tweener>(gameObject().GetComponent<plat::ui::Tweener>());
  model = std::make_shared<ColonUpgrade_Model>();
  initContext(model);
}

void ColonUpgrade_View::InitUpgradeModel(std::shared_ptr<ColonizeStation> station) {
  SoundKit::playSound("SE_chat_open");
  // Before Awake there is no model: the sound plays, but the station is dropped.
  if (model) model->InitColonizeStation(std::move(station));
}

void ColonUpgrade_View::TweenPlay() {
  if (plat::ui::Tweener* tween = myTween.get()) tween->PlayForward();
}

void ColonUpgrade_View::Clear() {
  if (model) model->ClearCache();
}

void ColonUpgrade_View::show(const Corvane::UI::UIArgs&) { UIInterface::show({}); }

void ColonUpgrade_View::hide() { UIInterface::hide(); }
