/*
 * Backs a list row that does not remove itself: Remove hands the row to the stored tap action, and
 * RemoveNotice first tries to move the map camera when the extra fields name a cell. Both
 * constructors go through Refresh, so the icon's fallback is decided in one place. The tap action
 * only runs for a row owned by a shared_ptr.
 */
#include "social/chat/MessageData.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "player/map/MapView.h"
#include "ui/services/sound/SoundKit.h"

MessageData::MessageData(std::string icon, std::string text, TapAction onTap) {
  registerProperty("Icon", Icon);
  registerProperty("Msg", Msg);
  registerProperty("x", xProperty);
  registerProperty("y", yProperty);
  registerCommand("Remove", [this] { Remove(); });
  registerCommand("RemoveNotice", [this] { RemoveNotice(); });
  registerCommand("OnClick", [this] { OnClick(); });
  Refresh(std::move(icon), std::move(text), std::move(onTap));
}

MessageData::MessageData(std::string icon, std::string text, TapAction onTap, std::vector<std::string> extra)
    : MessageData(std::move(icon), std::move(text), std::move(onTap)) {
  strs = std::move(extra);
}

void MessageData::Refresh(std::string icon, std::string text, TapAction onTap) {
  onTapCallBack = std::move(onTap);
  Icon.set(icon.empty() ? std::string("Icon_inform") : std::move(icon));
  // The game's own texts: their colour markup shows.
  Msg.set(std::move(text));
}

void MessageData::Remove() {
  // The row may be dropped by its list inside the action: it is held until done.
  std::shared_ptr<MessageData> self = weak_from_this().lock();
  // Without a shared owner the lock gives null and the action is skipped, but the sound still
  // plays.
  if (onTapCallBack && self) onTapCallBack(self);
  SoundKit::playSound("SE_clearAll");
}

std::optional<std::pair<std::int32_t, std::int32_t>> MessageData::NoticeCell(const std::vector<std::string>& extra) {
  // Only the exact text "1" marks a cell: "1", "12", "7" gives column 12 and row 7, while "0",
  // "12", "7" gives none and logs nothing.
  if (extra.empty() || extra[0] != "1") return std::nullopt;
  if (extra.size() < 3) {
    plat::log::warning("notice: a map cell without its column and row; the map is not moved");
    return std::nullopt;
  }
  const auto column = plat::text::TryParse<std::int32_t>(extra[1]);
  const auto row = plat::text::TryParse<std::int32_t>(extra[2]);
  if (!column || !row) {
    plat::log::warning("notice: the map cell's column or row is not a number; the map is not moved");
    return std::nullopt;
  }
  return std::make_pair(*column, *row);
}

void MessageData::RemoveNotice() {
  if (strs) {
    if (const auto cell = NoticeCell(*strs)) {
      if (MapView* view = mapView().For("MoveCameraToCell")) view->MoveCameraToCell(cell->first, cell->second);
    }
  }
  Remove();
}
