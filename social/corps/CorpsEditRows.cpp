/*
 * Builds a join condition row whose name is translated once, when the row is made.
 */
#include "social/corps/CorpsEditRows.h"

#include "core/boot/ProcessServices.h"

ConditionItem::ConditionItem(const std::string& key, std::int32_t conditionIndex) : index(conditionIndex) {
  NameProperty.set(localizedText(key));
  registerProperty("Name", NameProperty);
  registerProperty("Toggle", ToggleProperty);
}
