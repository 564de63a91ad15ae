#pragma once
// A row of the chat panel's message and notice lists: an icon ("Icon_inform" when
// none is given), a text and a tap action that receives the row (the owning list's
// removal). A notice row may carry the server message's extra fields: when the first
// is "1", the next two are the column and row of a map cell that its dismissal shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class MessageData : public plat::ui::ItemContext, public std::enable_shared_from_this<MessageData> {
 public:
  using TapAction = std::function<void(const std::shared_ptr<MessageData>&)>;

  // A message row.
  MessageData(std::string icon, std::string text, TapAction onTap);
  // A notice row with the server message's extra fields.
  MessageData(std::string icon, std::string text, TapAction onTap, std::vector<std::string> extra);

  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Msg;
  // Bound; nothing sets them.
  plat::bind::Property<std::int32_t> xProperty{0};
  plat::bind::Property<std::int32_t> yProperty{0};
  TapAction onTapCallBack;
  // The notice's extra fields; none for a message row.
  std::optional<std::vector<std::string>> strs;

  // The tap action, the icon ("Icon_inform" for an empty one) and the text.
  void Refresh(std::string icon, std::string text, TapAction onTap);
  // Runs the tap action with the row, then plays "SE_clearAll".
  void Remove();
  // A notice naming a map cell ("1", column, row) moves the map camera to the cell's
  // centre first; missing or non-numeric cell fields, or no map, only remove the row.
  void RemoveNotice();
  // The list template's click: Remove.
  void OnClick() { Remove(); }

  // The map cell the extra fields name, or none.
  static std::optional<std::pair<std::int32_t, std::int32_t>> NoticeCell(const std::vector<std::string>& extra);
};
