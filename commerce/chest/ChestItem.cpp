/*
 * Turns an item id into the bound texts and flags of a reward cell. Refresh resolves and checks
 * the row before it writes anything, then sets the loot flag that PlayTween reads. As the widget
 * arrives after construction, the tween is tried both at the end of Refresh and in ItemObjectInit.
 */
#include "commerce/chest/ChestItem.h"

#include <memory>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"

ChestItem::ChestItem(std::int16_t sid, const std::string& num, bool isLoot) {
  registerProperty("HasOpen", HasOpenProperty);
  registerProperty("ItemIcon", ItemIconProperty);
  registerProperty("Value", ValueProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Qulity", QulityProperty);
  registerProperty("IsShow", IsShowProperty);
  registerProperty("IsLoot", IsLootProperty);
  registerProperty("TotalNum", TotalNumProperty);
  registerProperty("ShowQuality", ShowQualityProperty);
  // If the row is refused here, the properties keep their defaults and IsShow stays false.
  Refresh(sid, num, isLoot);
}

void ChestItem::Refresh(std::int16_t sid, const std::string& num, bool isLoot) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const std::shared_ptr<const Props> row = tables ? tables->propsSample.get(sid) : nullptr;
  if (!row) return;
  const bool asProp = !isLoot || chestMode;
  // Gear rows live in the same props table, so the kind is told by the row's type. A plain prop as
  // loot outside chest mode stops here with the cell unchanged.
  if (!asProp && !dynamic_cast<const Gear*>(row.get())) return;
  NameProperty.set(plat::ui::Localization::Get(row->name));
  ItemIconProperty.set(row->path);
  std::int32_t holding = 0;
  if (asProp) {
    const auto colour = ResourceDefine::GetEquipQulityCololr(row->quality);
    // A quality without a colour clears the text, so a reused cell does not keep the last item's
    // colour.
    QulityProperty.set(colour ? std::string(*colour) : std::string());
    if (Player::player) holding = Player::player->GetPropNum(sid);
  } else if (Player::player) {
    holding = Player::player->GetGearsNum(sid);
  }
  ShowQualityProperty.set(asProp);
  TotalNumProperty.set("x" + std::to_string(holding));
  IsLootProperty.set(isLoot);
  IsShowProperty.set(true);
  ValueProperty.set(num);
  HasOpenProperty.set(isLoot);
  // Has to come after IsLoot is set. During construction there is no tween yet, and this call does
  // nothing.
  PlayTween();
}

void ChestItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  mTween = plat::Ref<plat::ui::PlayTween>(object.GetComponent<plat::ui::PlayTween>());
  if (plat::ui::PlayTween* tween = mTween.get()) tween->resetOnPlay = true;
  PlayTween();
}

void ChestItem::PlayTween() {
  if (!IsLootProperty.get()) return;
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
}
