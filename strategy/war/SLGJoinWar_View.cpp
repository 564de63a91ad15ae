/*
 * Binds the join panel's text and buttons to a model, which passes the Back command on to the
 * view.
 */
#include "strategy/war/SLGJoinWar_View.h"

#include <string>
#include <utility>

#include "core/KestrionDebug.h"

SLGJoinWar_Model::SLGJoinWar_Model(plat::Ref<SLGJoinWar_View> view) : view_(std::move(view)) {
  registerProperty("content", contentProperty);
  registerCommand("PopRules", [this] { PopRules(); });
  registerCommand("Back", [this] { Back(); });
}

void SLGJoinWar_Model::Back() {
  // The model is shared and may outlive its view; a press then does nothing.
  if (SLGJoinWar_View* view = view_.get()) view->back();
}

void SLGJoinWar_View::Awake() {
  model = std::make_shared<SLGJoinWar_Model>(plat::Ref<SLGJoinWar_View>(this));
  initContext(model);
  findWidgets();
}

void SLGJoinWar_View::adjustLine() { KestrionDebug::LogError(std::to_string(contentHeight())); }
