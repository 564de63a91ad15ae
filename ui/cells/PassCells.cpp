/*
 * Builds the tab cells and fills their bound properties. A BookmarkItem keeps a copy of one
 * record, and Refresh picks the title from that copy by kind. Selecting the cell sends the cell
 * itself to the listeners of E_SelectSubtype.
 */
#include "ui/cells/PassCells.h"

#include <utility>

#include "core/Messenger.h"
#include "platform/ui/Localization.h"

TabListItem::TabListItem(std::int32_t index, const std::string& nameKey, std::string icon) : tabIndex(index) {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BeSelected", BeSelectedProperty);
  registerProperty("BattlepassPageAlert", BattlepassPageAlertProperty);
  NameProperty.set(plat::ui::Localization::Get(nameKey));
  IconProperty.set(std::move(icon));
}

BookmarkItem::BookmarkItem() {
  registerProperty("Title", TitleProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("HasOverActivity", HasOverActivityProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
}

// Delegating to the empty form registers the names and the command first. The record has to be
// stored before Refresh, which reads the title from it.
BookmarkItem::BookmarkItem(const Proto::ActivitySubType& subType, std::int32_t kind) : BookmarkItem() {
  m_activitySubType = subType;
  Refresh(kind, subType.index());
}

BookmarkItem::BookmarkItem(const Proto::Advert& advert, std::int32_t kind) : BookmarkItem() {
  m_advert = advert;
  Refresh(kind, advert.index());
}

BookmarkItem::BookmarkItem(const Proto::Notice& notice, std::int32_t kind) : BookmarkItem() {
  m_notice = notice;
  Refresh(kind, notice.index());
}

// A kind that does not fit the stored record keeps the old title: a cell made from an advert and
// refreshed with kind 1 finds no sub-type, yet its kind and index still change.
void BookmarkItem::Refresh(std::int32_t kind, std::int32_t index) {
  m_type = kind;
  m_index = index;
  switch (kind) {
    case 1:
    case 2:
      if (m_activitySubType) TitleProperty.set(m_activitySubType->name());
      break;
    case 3:
      if (m_advert) TitleProperty.set(m_advert->sub_name());
      break;
    case 4:
      if (m_notice) TitleProperty.set(m_notice->title());
      break;
    default: break;
  }
}

void BookmarkItem::OnSelect() {
  // A cell no list holds has nobody to tell; the listeners may drop the list.
  if (const std::shared_ptr<BookmarkItem> self = weak_from_this().lock()) {
    Messenger::Broadcast(EGameEvent::E_SelectSubtype, self);
  }
}
