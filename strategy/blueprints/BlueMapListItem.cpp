/*
 * Fills a blueprint card from a blueprint and turns a click on it into a broadcast. Each
 * constructor registers the bindings first and then refreshes. The one-argument refresh sets the
 * empty flag and passes a real blueprint on, with its own ship type and card type 0, to the
 * three-argument one, which does the filling. The card type stored there later decides which event
 * Choose sends.
 */
#include "strategy/blueprints/BlueMapListItem.h"

#include <algorithm>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "ui/shell/UIManager.h"

BlueMapListItem::BlueMapListItem() {
  registerAll();
  Refresh(nullptr);
}

BlueMapListItem::BlueMapListItem(const std::shared_ptr<Blueprint>& blueprint) {
  registerAll();
  Refresh(blueprint);
}

BlueMapListItem::BlueMapListItem(const std::shared_ptr<Blueprint>& blueprint, std::int16_t shipType,
                                 std::int32_t cardType) {
  registerAll();
  // The three-argument refresh does not touch IsEmpty, which starts out true, so it is set here.
  IsEmptyProperty.set(false);
  Refresh(blueprint, shipType, cardType);
}

void BlueMapListItem::registerAll() {
  registerProperty("IsEmpty", IsEmptyProperty);
  registerProperty("ResearchLevel", ResearchLevelProperty);
  registerProperty("ShowResearch", ShowResearchProperty);
  registerProperty("ShowMax", ShowMaxProperty);
  registerProperty("ShowResearchLevel", ShowResearchLevelProperty);
  registerProperty("IsNew", IsNewProperty);
  registerProperty("IsChoosed", IsChoosedProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BGSprite", BGSpriteProperty);
  registerProperty("SkillIName", SkillINameProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerCollection("BlueMapPropertyList", BlueMapPropertyList);
  registerCommand("Choose", [this] { Choose(); });
  registerCommand("GotoStore", [this] { GotoStore(); });
}

void BlueMapListItem::Refresh(const std::shared_ptr<Blueprint>& blueprint) {
  IsEmptyProperty.set(!blueprint);
  if (blueprint) Refresh(blueprint, blueprint->shipType, 0);
}

void BlueMapListItem::Refresh(const std::shared_ptr<Blueprint>& blueprint, std::int16_t shipType, std::int32_t cardType) {
  m_bluePrint = blueprint;
  if (!blueprint) return;
  Blueprint& bp = *blueprint;
  ResearchLevelProperty.set(bp.researchLevel);
  ShowResearchProperty.set(bp.CanResearch());
  ShowMaxProperty.set(bp.IsMax());
  // The number shows from level 1 until the maximum: level 0 hides it, and at the maximum ShowMax
  // is set instead.
  ShowResearchLevelProperty.set(bp.researchLevel >= 1 && !bp.IsMax());
  m_cardType = cardType;
  IsChoosedProperty.set(false);
  IsNewProperty.set(bp.isNew);
  // AddFirstAttributes only appends, so without this a reused card would keep its previous rows.
  BlueMapPropertyList.clear();
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  const auto ship = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(shipType)) : nullptr;
  IconProperty.set(ship ? ship->buildIconPath() : std::string());
  BlueMapProperty::AddFirstAttributes(BlueMapPropertyList, bp, ship.get());
  BlueMapManager* manager = BlueMapManager::Find();
  // Writes into the shared blueprint itself, so its other holders see the level too; without a
  // manager or a matching row it stays as it was.
  if (auto row = manager ? manager->GetBlueprintBySid(bp.sid) : nullptr) bp.level = row->level;
  BGSpriteProperty.set("SK_scienceBG_0" + std::to_string(bp.RealLevel()));
  SkillINameProperty.set(bp.GetSkillName());
  SkillIconProperty.set(SkillINameProperty.get().empty() ? std::string() : bp.GetSkillIcon());
}

void BlueMapListItem::Choose() {
  // Types 1 to 4 toggle, and the flag flips before the broadcast so that listeners receive the new
  // state; the last argument is true for type 2 alone. Type 0 falls through and sends the card
  // itself.
  if (m_cardType >= Type_Reset && m_cardType <= Type_ResetAttr) {
    IsChoosedProperty.set(!IsChoosed());
    const std::int32_t uid = m_bluePrint ? m_bluePrint->uid : 0;
    Messenger::Broadcast(EGameEvent::E_CHOOSE_REPLACE_RED_MAP, m_bluePrint, uid, IsChoosed(), m_cardType == Type_Replace);
    return;
  }
  Messenger::Broadcast(EGameEvent::E_ChooseBlueMap, this);
}

void BlueMapListItem::GotoStore() {
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(Corvane::UI::UiTag::Store);
}
