/*
 * Holds the client's picture of the corps boss raid. Requests go out as sized protobuf records;
 * replies come in through handlers registered by message number, which update the boss tables, map
 * cells, counts and phase timer, then tell the screens by broadcast or popup. Each boss is held
 * twice under its sid, as a table row carrying its state and as the last raw record. The current
 * boss is derived from the rows, so it must be worked out again after they change.
 */
#include "battle/raid/CorpsBossManager.h"

#include <algorithm>
#include <any>
#include <vector>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "battle/session/SizedRecord.h"
#include "battle/session/mapwar/MapWarSchema.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEventManager.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/rankings/RankViewManager.h"
#include "proto/CorpsServer.pb.h"
#include "proto/Write.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UIManager;

namespace {

// The fade back in when the raid screen was left while the map faded in.
constexpr float kFadeBackSeconds = 0.5f;

void sendSized(std::int16_t mainId, std::uint8_t subId, const google::protobuf::Message& message) {
  const std::string bytes = Proto::serialize(message);
  // The writer captures the bytes by reference, so it may only run before this function returns.
  SendGameRequest(mainId, subId, false, [&bytes](ByteBuffer& body) { WriteSizedRecord(body, bytes); });
}

template <class Message>
Message readReply(ByteBuffer& buffer) {
  Message message;
  MapWarSchema::readSizedMessage(buffer, message);
  return message;
}

void warn(const std::string& text) {
  if (CorpsBossManager::hooks.warning) {
    CorpsBossManager::hooks.warning(text);
  } else {
    Corvane::UI::UITopManager::popWarning(text, {}, true);
  }
}

// A failed status shows its text; true when the reply may be applied.
bool succeeded(const Proto::ResultInfo& result) {
  if (result.is_success()) return true;
  warn(result.err_info());
  return false;
}

// Without an opener the popup is only logged, so the reply handlers can run with no screen
// attached.
void openPopup(std::string_view panel, const Corvane::UI::UIArgs& args) {
  if (CorpsBossManager::hooks.openPopup) {
    CorpsBossManager::hooks.openPopup(panel, args);
  } else {
    plat::log::warning(fmt::format("boss raid: no opener for {}, nothing shown", panel));
  }
}

Corvane::UI::UiTag currentPanel() {
  // With no UI manager the tag is None, so the handlers' panel tests fail and no screen is opened.
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->currentTag : Corvane::UI::UiTag::None;
}

// Both limits belong to the map. A cell outside them is dropped by itself; in a whole-map reply
// the remaining cells are still taken.
bool onMap(const Proto::CorpsBossGrid& cell) {
  const auto inRange = [](std::int32_t v) { return v >= 0 && v <= CorpsBossManager::kMaxCellCoordinate; };
  if (inRange(cell.x()) && inRange(cell.y())) return true;
  plat::log::warning(fmt::format("boss map: cell ({}, {}) off the map, dropped", cell.x(), cell.y()));
  return false;
}

// After the fade: the map opens only while the raid screen is still current;
// elsewhere the screen clears again.
void openMapAfterFade() {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->currentTag == Corvane::UI::UiTag::BossView) {
    ui->Enter(Corvane::UI::UiTag::BossMapView);
  } else {
    Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, true, kFadeBackSeconds);
  }
}

}  // namespace

void CorpsBossManager::RegistNetHandler() {
  const std::pair<std::int16_t, void (CorpsBossManager::*)(ByteBuffer&)> entries[] = {
      {CORPS_BOSS_GET_BOSSLIST_RSP, &CorpsBossManager::OnBossList},
      {CORPS_BOSS_GET_MAP_RSP, &CorpsBossManager::OnBossMap},
      {CORPS_BOSS_GET_BOSS_INFO, &CorpsBossManager::OnBossInfo},
      {CORPS_BOSS_GET_ATTACK_CORPS_BOSS_RANK_RSP, &CorpsBossManager::OnContributionRank},
      {CORPS_BOSS_REFRESH_ONE_MAP_GRID, &CorpsBossManager::OnRefreshOneGrid},
      {CORPS_BOSS_GET_CORPS_BOSS_RANK_RSP, &CorpsBossManager::OnCorpsProgressRank},
      {CORPS_BOSS_CHOOSE_CORPS_BOSS_RSP, &CorpsBossManager::OnChooseBoss},
      {CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS, &CorpsBossManager::OnBossState},
      {CORPS_BOSS_SEND_BOSS_END_PAGE, &CorpsBossManager::OnBossEndPage},
      {CORPS_BOSS_START_ATK_BOSS, &CorpsBossManager::OnStartAttack}};
  for (const auto& entry : entries) {
    // The member pointer is copied into the closure because the loop's entry is gone by the time a
    // message arrives. The manager is held as a bare pointer, so it must live as long as the
    // registration is used.
    GeneralManager::RegistProtocal(entry.first,
                                   [this, handler = entry.second](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  }
}

CorpsBossManager* CorpsBossManager::Find() {
  // Null when the manager does not exist or is of another type, so callers must test it.
  return dynamic_cast<CorpsBossManager*>(GeneralManager::FindManager("CorpsBossManager"));
}

void CorpsBossManager::GetBossList() {
  sendSized(CORPS_BOSS_SEND, Get_Boss_List, ::CLIENT_LOGIC_CHOOSE_CORPS_BOSS());
}

void CorpsBossManager::GetCorpsBossProgress() {
  sendSized(CORPS_BOSS_SEND, Get_Corps_Boss_Rank, ::CLIENT_LOGIC_GET_CORPS_BOSS_RANK());
}

void CorpsBossManager::GetPersonContributionRank(std::int32_t bossSid) {
  ::CLIENT_LOGIC_GET_ATTACK_CORPS_BOSS_RANK request;
  request.set_boss_sid(bossSid);
  sendSized(CORPS_BOSS_SEND, Get_Contribution, request);
}

void CorpsBossManager::GetBossMapInfo() {
  sendSized(CORPS_BOSS_SEND, Get_Map_Info, ::CLIENT_LOGIC_CORPS_BOSS_GET_MAP());
}

// Nothing changes locally yet: OnChooseBoss asks for the map once the server has agreed.
void CorpsBossManager::ChooseBossBattle(std::int32_t bossSid) {
  ::CLIENT_LOGIC_CHOOSE_CORPS_BOSS request;
  request.set_boss_sid(bossSid);
  sendSized(CORPS_BOSS_SEND, Choose_Boss, request);
}

void CorpsBossManager::GetBossInfo(std::int32_t bossSid) {
  ::CLIENT_LOGIC_GET_BOSS_INFO request;
  request.set_boss_sid(bossSid);
  sendSized(CORPS_BOSS_SEND, GetBossInfo_Sub, request);
}

void CorpsBossManager::AttackMonster(std::int32_t x, std::int32_t y, std::int32_t type) {
  // The raid screen's hide left the mode NONE on the way to the map: the battle asked
  // here is the raid's, so its ready panel's start must reach StartAttack.
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  ::CLIENT_LOGIC_GET_CORPS_BOSS_MONSTER request;
  request.set_x(x);
  request.set_y(y);
  request.set_type(type);
  sendSized(BATTLE_ALL, Attack_Monster, request);
}

void CorpsBossManager::StartAttack() {
  // Sent with an empty message: the cell and its type went out earlier with AttackMonster.
  sendSized(BATTLE_ALL, Start_Atk_Monster, ::CLIENT_LOGIC_ATTACK_CORPS_BOSS_MONSTER());
}

void CorpsBossManager::GetEnemyCount(std::int32_t& alive, std::int32_t& dead, std::int32_t& all) const {
  alive = dead = all = 0;
  for (const auto& [key, cell] : m_CorpsBossMonsterDic) {
    // Cells of type 2 count as one enemy, type 3 as person_num, other types as none. A live type 2
    // cell and a damaged type 3 cell with person_num 4 give alive 1 and dead 4.
    std::int32_t worth = 0;
    if (cell.type() == 2) worth = 1;
    else if (cell.type() == 3) worth = cell.person_num();
    (cell.is_damage() ? dead : alive) += worth;
  }
  // The total comes from the selected boss's record, not from the sum of the cells, so it need not
  // equal alive plus dead. It stays 0 when no record is held for that boss.
  if (const Proto::CorpsBoss* record = p_CorpsBossDic.find(seletBossSid)) all = record->monster_num();
}

void CorpsBossManager::RefreshOneBossState(const Proto::CorpsBoss& record, bool readContribution) {
  const std::int32_t sid = record.boss_sid();
  // A known boss is updated in place, so others sharing the row see the change; a new one needs a
  // row from the sample table first.
  if (std::shared_ptr<CorpsBoss>* known = m_CorpsBossDic.find(sid)) {
    (*known)->ByteRead(record, readContribution);
  } else {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    // The table is keyed by 16-bit numbers. Unchecked, sid 70000 would wrap to 4464 and could
    // fetch another boss's row.
    const bool fits = sid >= INT16_MIN && sid <= INT16_MAX;
    std::shared_ptr<CorpsBoss> row =
        tables && fits ? tables->corpsBossSample.getInstance(static_cast<std::int16_t>(sid)) : nullptr;
    if (!row) {
      plat::log::warning(fmt::format("boss raid: no boss row {}, record skipped", sid));
      return;
    }
    // A new row is read with its contribution whatever the caller asked, as it holds no earlier
    // value to keep.
    row->ByteRead(record, true);
    m_CorpsBossDic.insert(sid, std::move(row));
  }
  // Reached only when a row exists, so a sid in the raw table also has its entry in the row table.
  p_CorpsBossDic.insert_or_assign(sid, record);
}

void CorpsBossManager::RefreshCurBossBattleState() {
  // Cleared first, so that with no active boss the result is State_None and sid 0. Otherwise the
  // first boss in table order with another state wins.
  m_BossCurState = CorpsBoss::State_None;
  m_CurAtkBossSid = 0;
  for (const auto& [sid, boss] : m_CorpsBossDic) {
    if (boss->m_State == CorpsBoss::State_None) continue;
    m_BossCurState = boss->m_State;
    m_CurAtkBossSid = sid;
    return;
  }
}

// Takes out the old countdown before starting the new, so at most one is held. Zero or negative
// seconds leave none running.
void CorpsBossManager::replacePhaseTimer(std::int32_t seconds) {
  if (m_BossTimeEvent) {
    // Removal needs the handle, so it comes before the reset.
    TimeEventManager::Instance().removeTimeEvent(m_BossTimeEvent);
    m_BossTimeEvent.reset();
  }
  if (seconds <= 0) return;
  auto timer = std::make_shared<BossTimeEvent>();
  timer->InitEvent(seconds, seconds);
  m_BossTimeEvent = std::move(timer);
}

void CorpsBossManager::OnStartAttack(ByteBuffer&) {
  m_BossRemainChangeCount = std::min(m_BossRemainChangeCount + 1, m_BossAllChangeCount);
}

void CorpsBossManager::OnBossList(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST>(buffer);
  if (!succeeded(reply.result())) return;
  m_UnLockedMaxLevel = reply.max_level();
  replacePhaseTimer(reply.end_time());
  m_BossRemainChangeCount = reply.remain_change_count();
  m_BossAllChangeCount = reply.all_change_count();
  for (const Proto::CorpsBoss& record : reply.boss_list()) RefreshOneBossState(record, true);
  // Derived once all records are in; doing it inside the loop could settle on a state that a later
  // record changes.
  RefreshCurBossBattleState();
  // On the Corps panel the map is fetched ahead of time: OnBossMap stores it and returns without
  // fading, since the raid screen is not the current one.
  if (currentPanel() == Corvane::UI::UiTag::Corps && m_HasBossAtk()) GetBossMapInfo();
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
}

void CorpsBossManager::OnBossMap(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_CORPS_BOSS_GET_MAP>(buffer);
  if (!succeeded(reply.result())) return;
  m_MapX = reply.maxx();
  m_MapY = reply.maxy();
  // Built aside and then moved in whole, so cells missing from the new reply disappear. If a cell
  // is sent twice, the later one stays.
  plat::OrderedMap<std::int64_t, Proto::CorpsBossGrid> cells;
  for (const Proto::CorpsBossGrid& cell : reply.grids()) {
    if (onMap(cell)) cells.insert_or_assign(GetKey(cell.x(), cell.y()), cell);
  }
  m_CorpsBossMonsterDic = std::move(cells);
  // The cells are stored whichever screen is open; only the raid screen goes on to fade out and
  // open the map.
  if (currentPanel() != Corvane::UI::UiTag::BossView) return;
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kMapFadeSeconds, 0.0f, openMapAfterFade);
}

void CorpsBossManager::OnBossInfo(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_GET_BOSS_INFO>(buffer);
  if (!succeeded(reply.result())) return;
  // The popup gets its own copy, as the reply ends with this call. It must cast back to exactly
  // this vector type, because std::any does not convert.
  const std::vector<Proto::CorpsBossGrid> grids(reply.grids().begin(), reply.grids().end());
  openPopup("POP_BossMonsterList", {std::any(false), std::any(grids)});
}

void CorpsBossManager::OnContributionRank(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_GET_ATTACK_CORPS_BOSS_RANK>(buffer);
  if (!succeeded(reply.result())) return;
  const std::vector<Proto::PlayerContribution> rows(reply.contribution_rank().begin(),
                                                    reply.contribution_rank().end());
  openPopup("POP_AtkBossContribution", {std::any(rows)});
}

void CorpsBossManager::OnRefreshOneGrid(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_REFRESH_ONE_MAP_GRID>(buffer);
  const Proto::CorpsBossGrid& cell = reply.grid();
  if (!onMap(cell)) return;
  // Replaces the cell or adds it, and is done before the broadcast so that listeners reading the
  // table find the new value.
  m_CorpsBossMonsterDic.insert_or_assign(GetKey(cell.x(), cell.y()), cell);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID, cell);
}

void CorpsBossManager::OnCorpsProgressRank(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_GET_CORPS_BOSS_RANK>(buffer);
  // The list is refilled before the broadcast, so a screen that redraws on the event shows the new
  // ranking.
  RankViewManager::RefillCorpsBossRank(reply.corps_rank());
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_PROGRESS_RANK, std::int32_t{reply.remaintime()}, reply.my_corps());
}

void CorpsBossManager::OnChooseBoss(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_CHOOSE_CORPS_BOSS>(buffer);
  // The map reply continues the chain: if the raid screen is still current then, it fades out and
  // the map opens.
  if (succeeded(reply.result())) GetBossMapInfo();
}

void CorpsBossManager::OnBossState(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_SEND_BOSS_STATE_TO_MEMBERS>(buffer);
  m_UnLockedMaxLevel = reply.max_level();
  replacePhaseTimer(reply.remain_time());
  // With false, a boss already known is asked not to take its contribution from this record; one
  // first met here is still read with it.
  RefreshOneBossState(reply.boss(), false);
  RefreshCurBossBattleState();
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_SEND_BOSS_STATE_TO_MEMBERS, std::int32_t{reply.boss().boss_sid()});
}

void CorpsBossManager::OnBossEndPage(ByteBuffer& buffer) {
  const auto reply = readReply<::LOGIC_CLIENT_SEND_BOSS_END_PAGE>(buffer);
  openPopup("POP_BossBattleEnd", {std::any(reply)});
}

// The name given to the factory must match the one Find looks up, or the manager would not be
// found.
bool InstallCorpsBossManager() {
  // The mode alone: the battle's ready reply reads its units before the scene is readied.
  unitServices().inBossBattle = [] { return BattleManager::battleMode == BattleType::BOSS_BATTLE; };
  return GeneralManager::SetFactory("CorpsBossManager", [] { return std::make_unique<CorpsBossManager>(); });
}

CORVANE_HOOK_TABLE(CorpsBossManager::Hooks, "CorpsBossManager::hooks", CorpsBossManager::hooks, openPopup, warning);
