/*
 * Labels a grade button and, on the bound Select command, marks it selected before broadcasting
 * its grade; clearing the mark of another button is left to the listeners' side.
 */
#include "strategy/blueprints/BlueprintLevelItem.h"

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"

BlueprintLevelItem::BlueprintLevelItem() {
  registerProperty("IsSelect", IsSelectProperty);
  registerProperty("LevelColor", LevelColorProperty);
  registerCommand("Select", [this] { Select(); });
}

void BlueprintLevelItem::Index(std::int32_t grade) {
  index_ = grade;
  LevelColorProperty.set(localizedText("BlueprintLevel") + std::to_string(grade));
}

void BlueprintLevelItem::Select() {
  IsSelectProperty.set(true);
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowBlueprintInfo, index_);
}
