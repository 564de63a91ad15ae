/*
 * Exposes a buff cell to its view by name and fills it from a timer event and the buff row that
 * the event's sid leads to. Refresh has to find that row first, since using and buying both stop
 * without it; RefreshPercent then moves only progress and time. Using an item sends its request at
 * once, while buying goes from BuyBuff through a confirmation dialog to Buy, which sends.
 */
#include "base/buffs/BuffButtons.h"

#include "base/items/EquipStorageManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/math/Mathf.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

BuffStatusButton::BuffStatusButton() {
  registerProperty("Icon", IconProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("HasBuff", HasBuffProperty);
  registerProperty("Cost", CostProperty);
  registerProperty("IsCorpsTech", IsCorpsTechProperty);
  registerProperty("IsScv", IsScvProperty);
  registerCommand("UseBuff", [this] { UseBuff(); });
  registerCommand("BuyBuff", [this] { BuyBuff(); });
}

BuffStatusButton::BuffStatusButton(const std::shared_ptr<BuffActiveEvent>& event) : BuffStatusButton() { Refresh(event); }

void BuffStatusButton::Refresh(const std::shared_ptr<BuffActiveEvent>& event) {
  scvType = FREE;
  key1 = key2 = 0;
  IsScvProperty.set(false);
  mEvent = event;
  const auto tables = SampleFactoryComponent::Tables();
  buff = event && tables ? tables->buffSample.get(event->buffSid) : nullptr;
  // With no event or no row the cell stops here, and the properties below keep their former
  // values.
  if (!buff) return;
  const std::int32_t owned = Player::player ? Player::player->GetGearsNum(buff->gearSid) : 0;
  HasBuffProperty.set(owned > 0);
  if (buff->ton == BuffType_Normal) IsCorpsTechProperty.set(false);
  if (buff->ton == BuffType_CorpsTech) IsCorpsTechProperty.set(true);
  IconProperty.set(buff->icon);
  TimeProperty.set(Player::getRemainTime(plat::Mathf::TruncateToInt(event->RemainTime())));
  InfoProperty.set(localizedKey(buff->tip));
  // One property serves two meanings, told apart by HasBuff: with 3 items owned it shows 3, with
  // none it shows the coin price.
  CostProperty.set(owned > 0 ? owned : buff->costCoin);
}

void BuffStatusButton::RefreshPercent() {
  ++percentRefreshes;
  if (!mEvent) return;
  if (mEvent->isOver()) {
    // Once the event is dropped, later ticks only raise the counter, and the last progress and
    // time stay on show.
    mEvent.reset();
    return;
  }
  PercentProperty.set(mEvent->getPercent());
  TimeProperty.set(Player::getRemainTime(plat::Mathf::TruncateToInt(mEvent->RemainTime())));
}

plat::GameObject* BuffStatusButton::anchor(std::string_view child) const {
  plat::GameObject* cell = itemObject.get();
  return cell ? cell->FindChild(child) : nullptr;
}

void BuffStatusButton::UseBuff() {
  if (!buff || !Player::player || Player::player->GetGearsNum(buff->gearSid) < 1) return;
  EquipStorageManager::SendUseBuff(buff->gearSid);
  UIEffectManager::ShowTemporaryEffectAt("Eff_BUF_use", anchor("Icon"));
}

void BuffStatusButton::BuyBuff() {
  if (!buff) return;
  // The price of more time is the row's coin price, whatever the owned count shows.
  const std::int32_t price = buff->costCoin;
  if (!Player::CheckPlayerRes(PlayerResType::Coin, price)) return;
  std::string text;
  // The format comes from the localized text, so a translation with wrong placeholders must not
  // stop the purchase; the dialog then shows the unformatted text.
  try {
    text = plat::text::Format(localizedKey("Add_Buff"), price, localizedKey(buff->name));
  } catch (const plat::text::FormatError&) {
    plat::log::warning("Add_Buff is not a format of the price and the name");
    text = localizedKey("Add_Buff");
  }
  // The dialog can outlive the cell, so the callback holds a handle and buys only if the cell is
  // still there.
  Corvane::UI::UITopManager::popDialog(text, {}, [self = handle()] {
    if (auto* cell = static_cast<BuffStatusButton*>(self.get())) cell->Buy();
  }, true, false, {}, {});
}

void BuffStatusButton::Buy() {
  if (!buff) return;
  // The writer captures a copy of the sid and so does not depend on the cell.
  const std::int16_t sid = buff->sid;
  SendGameRequest(3018, 16, true, [sid](Corvane::Net::ByteBuffer& b) {
    b.writeShort(sid);
    b.writeByte(1);
  });
  UIEffectManager::ShowFinishNowAt(anchor("BuyBuff"));
}
