/*
 * Fills the bound properties of two kinds of list cell from data handed to them: an activity
 * record, or an amount with its type. Each cell's constructor registers its properties by name and
 * then calls Refresh, which can be called again to reuse the cell. An activity cell keeps its
 * record, because RefreshAlert and OnSelect read it later; Refresh leaves the dot alone, so
 * RefreshAlert has to follow it when the record changes.
 */
#include "commerce/activity/ActivityCells.h"

#include <string_view>
#include <utility>

#include "commerce/activity/FestivalActivityManager.h"
#include "core/Messenger.h"
#include "commerce/activity/PanelParts.h"
#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "platform/ui/Localization.h"

ActivityItem::ActivityItem(std::shared_ptr<const ActivityInfoItem> info) {
  registerProperty("Title", TitleProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("HasOverActivity", HasOverActivityProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
  Refresh(std::move(info));
}

// A null record is stored but ends the update: title, picture, index and type keep their former
// values, while a later RefreshAlert clears the dot.
void ActivityItem::Refresh(std::shared_ptr<const ActivityInfoItem> info) {
  m_infoItem = std::move(info);
  if (!m_infoItem) return;
  m_index = m_infoItem->m_index;
  m_type = m_infoItem->m_type;
  TitleProperty.set(m_infoItem->taskName);
  IconProperty.set(m_infoItem->picUrl);
}

void ActivityItem::RefreshAlert() { HasOverActivityProperty.set(m_infoItem && m_infoItem->HasOverTask(true)); }

void ActivityItem::OnSelect() {
  // Without a record no request goes out, but the cell is still broadcast below.
  if (m_infoItem && m_infoItem->m_type == Type_BlueMapCustomizeInfo) {
    FestivalActivityManager::SendGetOneActivity(m_infoItem->actName);
  }
  // The listeners may drop the list; the cell stays alive through the call. A
  // cell no list holds has nobody to tell.
  const std::shared_ptr<ActivityItem> self = weak_from_this().lock();
  if (self) Messenger::Broadcast(EGameEvent::E_Select_Left_Activity, self);
}

ArcitleItem::ArcitleItem(std::int32_t type, std::int32_t amount, const Props* prop) {
  registerProperty("ArcitleType", ArcitleTypeProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Count", CountProperty);
  registerProperty("ItemIcon", ItemIconProperty);
  registerProperty("quality", qualityProperty);
  Refresh(type, amount, prop);
}

void ArcitleItem::Refresh(std::int32_t type, std::int32_t amount, const Props* prop) {
  CountProperty.set(NumberTexts::GetNumberAbbreviation(amount));
  ArcitleTypeProperty.set(type);
  // Cleared first because only the crystal and metal cases set it: a cell reused from metal to
  // coin ends at 0 instead of keeping 1.
  effectType = 0;
  using plat::ui::Localization;
  switch (type) {
    case TYPE_MATERIAL:
      // A material without its row shows only the amount.
      if (!prop) break;
      NameProperty.set(Localization::Get(prop->name));
      ItemIconProperty.set(prop->path);
      // A quality without a colour gives an empty string, which still replaces the colour of the
      // material shown before.
      qualityProperty.set(std::string(ResourceDefine::GetEquipQulityCololr(prop->quality).value_or(std::string_view{})));
      break;
    case TYPE_CRYTAL:
      NameProperty.set(Localization::Get("mine_crystal_name"));
      ItemIconProperty.set(std::string("IC_shop_resources_01"));
      effectType = effectType_Crystal;
      break;
    case TYPE_METAL:
      NameProperty.set(Localization::Get("mine_metal_name"));
      ItemIconProperty.set(std::string("IC_shop_resources_02"));
      effectType = effectType_Metal;
      break;
    case TYPE_COIN:
      NameProperty.set(Localization::Get("Ucoin"));
      ItemIconProperty.set(std::string("Icon_Coin"));
      break;
    default: break;
  }
}

void ArcitleItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  effectTrans = panel_parts::childRef(object, "Root");
}

void Activity_View::Awake() {
  // The view's copy constructor passes on only the base, so a copied view has no model until its
  // own Awake makes one.
  model = std::make_shared<Activity_Model>();
  initContext(model);
}
