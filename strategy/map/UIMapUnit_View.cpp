/*
 * Registers the card's two texts and binds the model on Awake.
 */
#include "strategy/map/UIMapUnit_View.h"

UIMapUnit_Model::UIMapUnit_Model() {
  registerProperty("lv", lv);
  registerProperty("type", type);
}

void UIMapUnit_View::Awake() {
  model = std::make_shared<UIMapUnit_Model>();
  initContext(model);
}
