/*
 * Publishes a row's name, toggle and flag icon to the binding, and centres the list through the
 * UICenterOnClickCustom on the row's widget object. Select centres at once when that object
 * exists; otherwise it sets m_selectedMe, which ItemObjectInit acts on.
 */
#include "ui/services/widgets/LocationItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "ui/services/widgets/CenterOnClick.h"

LocationItem::LocationItem(const std::string& key, bool toggle, std::int32_t index) : index(index) {
  NameProperty.set(plat::ui::Localization::Get(key));
  ToggleProperty.set(toggle);
  IconProperty.set("IC_flag_" + std::to_string(index));
  registerProperty("Name", NameProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("Icon", IconProperty);
}

void LocationItem::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  if (!m_selectedMe) return;
  centre();
  // Cleared so that binding the row again later does not pull the list back to it.
  m_selectedMe = false;
}

void LocationItem::Select() {
  if (itemObject) {
    centre();
  } else {
    m_selectedMe = true;
  }
}

void LocationItem::centre() {
  plat::GameObject* object = itemObject.get();
  if (!object) return;
  if (auto* centring = object->GetComponent<UICenterOnClickCustom>()) centring->SetClick();
}
