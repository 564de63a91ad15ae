#pragma once
// The side tab of the battle pass screen and the activities screen's sub-tab (the
// pass's own sub-tab derives from it). Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/BattlePassClient.pb.h"
#include "proto/Object.pb.h"

// A side tab: its number, localised name, icon, selection and red dot (both set
// by the battle pass screen).
class TabListItem : public plat::ui::ItemContext {
 public:
  TabListItem(std::int32_t index, const std::string& nameKey, std::string icon);

  std::int32_t tabIndex = 0;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<bool> BattlepassPageAlertProperty{false};
};

// A sub-tab of the activities screen: one sub-type (task and exchange
// entries), advert or notice of the selected entry, with that entry's kind; a
// copy of the record. Selecting it broadcasts E_SelectSubtype with the cell.
class BookmarkItem : public plat::ui::ItemContext, public std::enable_shared_from_this<BookmarkItem> {
 public:
  // The empty form, for derived sub-tabs.
  BookmarkItem();
  BookmarkItem(const Proto::ActivitySubType& subType, std::int32_t kind);
  BookmarkItem(const Proto::Advert& advert, std::int32_t kind);
  BookmarkItem(const Proto::Notice& notice, std::int32_t kind);

  // Stores the kind and index; the title by kind: the sub-type's name (1, 2),
  // the advert's sub-name (3), the notice's title (4); nothing for other kinds
  // or a missing record.
  void Refresh(std::int32_t kind, std::int32_t index);
  void SetTitle(std::string title) { TitleProperty.set(std::move(title)); }
  void OnSelect();

  std::optional<Proto::ActivitySubType> m_activitySubType;
  std::optional<Proto::Advert> m_advert;
  std::optional<Proto::Notice> m_notice;
  // The owning entry's kind.
  std::int32_t m_type = 0;
  std::int32_t m_index = 0;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<bool> HasOverActivityProperty{false};
};
