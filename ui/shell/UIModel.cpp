/*
 * Registers the shown flag by name so that templates can bind to it.
 */
#include "ui/shell/UIModel.h"

namespace Corvane::UI {

UIModel::UIModel() { registerProperty("UIState", UIStateProperty); }

void UIModel::show(const UIArgs&) { UIState(true); }

void UIModel::hide() { UIState(false); }

}  // namespace Corvane::UI
