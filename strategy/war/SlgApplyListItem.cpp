/*
 * Turns a sign-up record into the texts, icons and colours of one list row. The constructor binds
 * the properties and then calls Refresh, which also serves reused rows.
 */
#include "strategy/war/SlgApplyListItem.h"

#include <cstdint>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/Corps.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"

SlgApplyListItem::SlgApplyListItem(const Proto::SignedMember* member) {
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("PlayerName", PlayerNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("CorpsPosIcon", CorpsPosIconProperty);
  registerProperty("State", StateProperty);
  registerProperty("StateColor", StateColorProperty);
  Refresh(member);
}

void SlgApplyListItem::Refresh(const Proto::SignedMember* member) {
  // A row built from null is still fully bound, with its values left at their defaults until a
  // record arrives.
  if (!member) return;
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(member->portait()));
  PlayerNameProperty.set(plat::ui::EscapeMarkup(member->name()));
  LevelProperty.set(plat::text::Format("{0}{1}", localizedText("LV"), member->level()));
  // Positions outside 16 bits take the default badge, as unknown ones do.
  const std::int32_t position = member->position();
  // The table's key is 16 bits wide, so the range is tested before the cast: 65537 would otherwise
  // turn into 1 and show the badge of position 1.
  const bool fits = position >= INT16_MIN && position <= INT16_MAX;
  CorpsPosIconProperty.set(CorpsPosition::GetTitleIcon(fits ? static_cast<std::int16_t>(position) : std::int16_t{0}));
  StateProperty.set(localizedText(member->issign() ? "Applied" : "NotApply"));
  StateColorProperty.set(member->issign() ? kSignedColor : kUnsignedColor);
}
