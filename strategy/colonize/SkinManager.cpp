/*
 * Keeps the catalogue of colonize ship skins and the exchange with the server about buying,
 * wearing and removing them. Requests change no local state; the reply handlers update the shared
 * Skins map, the stations' worn skin and the player's balance, then broadcast so that screens can
 * refresh. ALL_SKIN_RSP replaces the catalogue, HAVE_SKIN_RSP merges into it, and the other
 * replies adjust entries already there. Banners go through the hooks when these are set, else to
 * the shared UI.
 */
#include "strategy/colonize/SkinManager.h"

#include <any>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/defend/ProtoBody.h"
#include "net/ProtoBody.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "proto/Client.pb.h"
#include "strategy/colonize/ShownStation.h"
#include "strategy/colonize/SkinEvents.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::Net::ByteBuffer;
using SkinList = google::protobuf::RepeatedPtrField<Proto::Skin>;

// The warning banner with the key (or ready text) looked up.
void warnKey(const std::string& key) {
  if (SkinManager::hooks.warning) {
    SkinManager::hooks.warning(key, false);
  } else {
    Corvane::UI::UITopManager::popWarning(key);
  }
}

// Unlike a warning, which is passed on as a key, the text is localised here, so the hook receives
// it ready to show.
void succeed(const std::string& key) {
  const std::string text = plat::ui::Localization::Get(key);
  if (SkinManager::hooks.success) {
    SkinManager::hooks.success(text);
  } else {
    Corvane::UI::UITopManager::PopSucess(text);
  }
}

// True when the reply succeeded; else its error is shown. A reply without its
// result throws (malformed).
template <class Reply>
bool succeeded(const Reply& reply) {
  Corvane::Net::ProtoBody::requireStatus(reply);
  if (reply.result().is_success()) return true;
  warnKey(reply.result().err_info());
  return false;
}

// Skin row ids are 16-bit; a wider id names no skin.
std::optional<std::int16_t> skinSid(std::int32_t sid) {
  // The check comes before the cast because narrowing would turn a wide id into another row's:
  // 40000 would become -25536.
  if (sid < std::numeric_limits<std::int16_t>::min() || sid > std::numeric_limits<std::int16_t>::max()) {
    KestrionDebug::LogError(fmt::format("skin sid {} out of range", sid));
    return std::nullopt;
  }
  return static_cast<std::int16_t>(sid);
}

// Updates skins already in the map and adds none. A skin absent from the list keeps its counts.
void copyCounts(const SkinList& owned) {
  for (const Proto::Skin& entry : owned) {
    const auto sid = skinSid(entry.sid());
    if (!sid) continue;
    if (std::shared_ptr<Skin>* skin = SkinManager::Skins.find(*sid)) {
      (*skin)->MaxCount = entry.max_count();
      (*skin)->LeftCount = entry.left_count();
    }
  }
}

// A copy of the table's row filled from the record; none (logged) when the table lacks it.
std::shared_ptr<Skin> tableCopy(const Proto::Skin& entry, std::int16_t sid) {
  // Missing tables are handled like a missing row: logged, with null returned.
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<Skin> skin = tables ? tables->skinSameple.getInstance(sid) : nullptr;
  if (!skin) {
    KestrionDebug::LogError(fmt::format("skin table has no row {}", sid));
    return nullptr;
  }
  // The record overwrites the table's values. BytesRead doesn't set defaultSkin, so that field
  // still comes from the table row.
  BytesRead(entry, *skin);
  return skin;
}

// The skin requests share one message id and differ in the sub id. Those that buy or change a skin
// are sent as watched, the two list queries are not.
template <class Message>
void sendSized(std::uint8_t sub, bool watched, const Message& message) {
  SendGameRequest(SkinManager::SKIN_GET_INFO, sub, watched,
                  [&](ByteBuffer& b) { fleet_wire::WriteSized(b, message); });
}

}  // namespace

Skin& BytesRead(const Proto::Skin& record, Skin& skin) {
  // Narrows without a check; in this file the record's sid has passed skinSid before tableCopy
  // gets here.
  skin.sid = static_cast<std::int16_t>(record.sid());
  skin.useType = record.use_type();
  skin.skinName = record.skin_name();
  skin.needRmb = record.rmb_cost();
  skin.needrank = record.rank_cost();
  skin.needUb = record.ub_cost();
  skin.needContribution = record.contribution_cost();
  skin.costType = record.cost_type();
  skin.des = record.des();
  skin.showIcon = record.showicon();
  skin.MaxCount = record.max_count();
  skin.LeftCount = record.left_count();
  skin.jumpTo = record.jump_to();
  return skin;
}

void SkinManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(SKIN_BUY_RSP, [](std::int16_t, ByteBuffer& b) { BUY_SKIN_RSP(b); });
  GeneralManager::RegistProtocal(SKIN_USE_RSP, [](std::int16_t, ByteBuffer& b) { USE_SKIN_RSP(b); });
  GeneralManager::RegistProtocal(SKIN_REVERSE_RSP, [](std::int16_t, ByteBuffer& b) { REVERSE_SKIN_RSP(b); });
  GeneralManager::RegistProtocal(SKIN_GET_HAVE, [](std::int16_t, ByteBuffer& b) { HAVE_SKIN_RSP(b); });
  GeneralManager::RegistProtocal(SKIN_GET_ALL, [](std::int16_t, ByteBuffer& b) { ALL_SKIN_RSP(b); });
}

void SkinManager::SendBuySkin(std::int32_t costType, std::int16_t sid, std::int32_t uid) {
  Proto::CLIENT_LOGIC_PLAYER_BUY_SKIN m;
  m.set_sid(sid);
  m.set_cost_type(costType);
  m.set_uid(uid);
  sendSized(SUB_BUY, true, m);
}

void SkinManager::UseSkin(std::int16_t sid, std::int32_t uid) {
  Proto::CLIENT_LOGIC_PLAYER_PUT_ON_SKIN m;
  m.set_sid(sid);
  m.set_colo_uid(uid);
  sendSized(SUB_PUT_ON, true, m);
}

void SkinManager::ReverseSkin(std::int32_t uid) {
  Proto::CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN m;
  m.set_colo_uid(uid);
  sendSized(SUB_PUT_DOWN, true, m);
}

void SkinManager::SendHaveSkin() { sendSized(SUB_GET_HAVE, false, Proto::CLIENT_LOGIC_GET_PLAYER_SKIN{}); }

void SkinManager::SendAllSkin() { sendSized(SUB_GET_ALL, false, Proto::CLIENT_LOGIC_GET_ALL_SKIN{}); }

// Tests the price against the local balance before anything is sent. Coin and contribution
// purchases go on to the request at the end, while the other cost types return from inside the
// switch.
void SkinManager::BuySkin(const Skin& skin) {
  const Player* player = Player::player.get();
  switch (skin.costType) {
    case Skin::ByCoin:
      // A missing player counts as unable to pay. The comparison is strict, so a balance equal to
      // the price passes: 100 coins buy a skin that costs 100.
      if (!player || player->Coin() < skin.needUb) {
        if (PlayerView* view = playerView().For("NotEnoughCoinDialog")) view->NotEnoughCoinDialog("not_enough_ucoin");
        return;
      }
      break;
    case Skin::ByContribution:
      if (!player || player->Contribute() < skin.needContribution) {
        warnKey("not_enough_contribution");
        return;
      }
      break;
    case Skin::ByMoney:
      // Real money is paid only through the store's payment flow.
      if (const std::shared_ptr<Goods> goods = hooks.skinGoods ? hooks.skinGoods(skin.sid) : nullptr) {
        Corvane::UI::UITopManager::PopPayView(std::any(goods));
      }
      return;
    case Skin::ByOtherPanel:
      // The link is the server's text: the panel manager's parser checks it.
      if (auto* ui = Corvane::UI::UIManager::Instance()) ui->JumpToOtherPage(skin.jumpTo, true);
      return;
    default:
      return;
  }
  // The request carries the uid of the ship in view, so without one there is nothing to address it
  // to.
  const std::shared_ptr<ColonizeStation> station = ShownColonizeStation();
  if (!station) {
    KestrionDebug::LogError(fmt::format("skin {} not bought: no colonize ship shown", skin.sid));
    return;
  }
  SendBuySkin(skin.costType, skin.sid, station->uid);
}

void SkinManager::BUY_SKIN_RSP(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN>(b, "SKIN_BUY_RSP");
  if (!succeeded(m)) return;
  succeed("buy_suc");
  const auto sid = skinSid(m.sid());
  if (!sid) return;
  // One purchase raises both counts: 3 owned with 1 free become 4 and 2. A skin missing from the
  // map gets no entry here.
  if (std::shared_ptr<Skin>* skin = Skins.find(*sid)) {
    ++(*skin)->MaxCount;
    ++(*skin)->LeftCount;
  }
  if (Player* player = Player::player.get()) {
    // The balance is taken from the answer rather than worked out from the price, and just for the
    // two currencies BuySkin checks locally.
    if (m.cost_type() == Skin::ByCoin) player->Coin(m.cost_resource_last());
    if (m.cost_type() == Skin::ByContribution) player->Contribute(m.cost_resource_last());
  }
  // Sent after the counts and the balance are updated, so listeners that read them see the new
  // values.
  BroadcastBuySkin(*sid);
  BroadcastChangeSkin();
}

void SkinManager::USE_SKIN_RSP(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN>(b, "SKIN_USE_RSP");
  if (!succeeded(m)) return;
  succeed("equip_suc");
  const auto sid = skinSid(m.sid());
  // A sid out of range leaves the worn skin alone, but the counts below are still copied.
  if (sid && Player::player) {
    for (const auto& station : Player::player->ColonizeStationList()) {
      if (station && station->uid == m.colo_uid()) station->m_skinSid = *sid;
    }
  }
  copyCounts(m.player_skin_list());
  BroadcastChangeSkin();
}

void SkinManager::REVERSE_SKIN_RSP(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN>(b, "SKIN_REVERSE_RSP");
  if (!succeeded(m)) return;
  succeed("unsal_skin");
  if (Player::player) {
    // 0 stands for no skin put on, which SkinButton::Refresh shows as the default skin being worn.
    if (auto station = Player::player->getColonizeStationByUID(m.colo_uid())) station->m_skinSid = 0;
  }
  copyCounts(m.player_skin_list());
  BroadcastChangeSkin();
}

void SkinManager::HAVE_SKIN_RSP(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_GET_PLAYER_SKIN>(b, "SKIN_GET_HAVE");
  if (!succeeded(m)) return;
  for (const Proto::Skin& entry : m.player_skin_list()) {
    const auto sid = skinSid(entry.sid());
    if (!sid) continue;
    // A known skin is changed in place, so whoever shares the pointer sees the new counts. Skins
    // absent from the answer stay in the map, and no event is broadcast.
    if (std::shared_ptr<Skin>* known = Skins.find(*sid)) {
      (*known)->MaxCount = entry.max_count();
      (*known)->LeftCount = entry.left_count();
    } else if (auto skin = tableCopy(entry, *sid)) {
      Skins.insert(*sid, std::move(skin));
    }
  }
}

void SkinManager::ALL_SKIN_RSP(ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_GET_ALL_SKIN>(b, "SKIN_GET_ALL");
  if (!succeeded(m)) return;
  // Built aside and moved in after the loop, so the old map stays whole until the new one is
  // ready. Skins absent from the answer disappear, and objects from the old map no longer receive
  // count updates.
  plat::OrderedMap<std::int16_t, std::shared_ptr<Skin>> all;
  for (const Proto::Skin& entry : m.skin_list()) {
    const auto sid = skinSid(entry.sid());
    if (!sid || all.contains(*sid)) continue;  // the first entry of a sid wins
    if (auto skin = tableCopy(entry, *sid)) all.insert(*sid, std::move(skin));
  }
  Skins = std::move(all);
  // Has to follow the move, because copyCounts writes into Skins. For a skin in both lists, the
  // player's counts replace those of the full list.
  copyCounts(m.player_skin_list());
}

CORVANE_HOOK_TABLE(SkinManager::Hooks, "SkinManager::hooks", SkinManager::hooks, skinGoods, warning, success);
