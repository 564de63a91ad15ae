/*
 * Keeps the client's missions, chapter and achievements in step with the server and picks the one
 * line the main screen shows. Replies are read field by field into the player's maps, and events
 * then tell the screens. The chapter and daily lists are sorted views that share their mission
 * objects with the player's map, so a record read in place shows in both. ShowMission works from
 * these lists, filling them when empty. Since records follow one another without separators, a
 * reader must consume a record's full length even when it cannot use it.
 */
#include "player/missions/MissionManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/host/HostMethods.h"
#include "core/tools/HostTools.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/missions/MissionRedPoint.h"
#include "player/missions/MissionsView.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::Net::ByteBuffer;
using MissionState = Mission::MissionState;

constexpr std::int8_t kGuideMission = 1;
constexpr std::int8_t kLocalGuideMission = 3;

// The loaded tables; a reply before them fails as a bad message (the pump reports it).
const SampleFactory& missionTables() {
  auto t = SampleFactoryComponent::Tables();
  if (!t) throw Corvane::Net::BufferFormatError("mission reply read before the tables were loaded");
  return *t;
}

bool isGuide(const Mission& m) { return m.type == kGuideMission || m.type == kLocalGuideMission; }

// The guide is told of a guide mission that arrived or changed.
void tellGuide(const std::shared_ptr<Mission>& mission) {
  if (!isGuide(*mission)) return;
  if (MissionsView* view = missionsView().For("GuideMissionArrived")) view->GuideMissionArrived(mission);
}

// Steps over a record that has no object to read it, so the next field is read from the right
// place.
void skipBytes(ByteBuffer& b, int n) { b.readSpan(static_cast<std::size_t>(n)); }

// A refused claim or replacement: the countdown and the whole list the server sends after it.
void resyncMissions(ByteBuffer& b) {
  // The text comes first on the wire, then the countdown, then the list; the three reads must keep
  // that order.
  PopServerWarning(b.readUTF());
  if (!Player::player) return;
  Player::player->bytesReadMissionsEvent(b);
  Player::player->bytesReadMissions(b);
}

void claimResult(ByteBuffer& b) {
  // The first byte says whether the claim was granted and decides the layout of everything after
  // it.
  if (!b.readBool()) {
    resyncMissions(b);
    Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, false, std::int16_t{0});
    return;
  }
  const std::int16_t sid = b.readShort();
  // Initialisers in one declaration run from left to right, which fixes the wire order. As
  // arguments of a single call their order would be unspecified.
  const std::int32_t coin = b.readInt(), metal = b.readInt(), crystal = b.readInt(), matchCrystal = b.readInt();
  if (Player* p = Player::player.get()) {
    p->Coin(coin);
    p->Metal(metal);
    p->Crystal(crystal);
    p->MatchCrystal(matchCrystal);
    if (const auto& map = p->Missions()) {
      // Both the entry and the pointer in it are checked, as an entry may hold no mission.
      if (auto* held = map->find(sid); held && *held) {
        // Guide and chapter missions stay, marked; the lists keep their shares of the others.
        if ((*held)->type == kGuideMission || (*held)->type == MissionManager::kChapterMission) (*held)->SetFinished();
        else map->erase(sid);
      }
    }
  }
  Messenger::Broadcast(EGameEvent::E_MISSION_GET_AWARD_RSP, true, sid);
}

// A signed 8-bit count (0 or below: none), then each row id and its record.
void addMissionRecords(ByteBuffer& b) {
  // A byte of 200 reads as -56 and adds nothing, so one message carries at most 127 records.
  const int count = static_cast<std::int8_t>(b.readByte_());
  for (int i = 0; i < count; ++i) {
    const std::int16_t sid = b.readShort();
    MissionManager::AddMissionAndRefreshTri(sid, b);
  }
}

void refreshMissions(ByteBuffer& b) {
  addMissionRecords(b);
  // Sent once after the whole batch, while AddMissionAndRefreshTri has already announced each
  // record on its own.
  Messenger::Broadcast(EGameEvent::E_MISSION_REFRESH);
}

void replaceMission(ByteBuffer& b) {
  if (!b.readBool()) {
    resyncMissions(b);
    Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, false, std::int16_t{0}, std::shared_ptr<Mission>());
    return;
  }
  const std::int16_t oldSid = b.readShort();
  const std::int16_t newSid = b.readShort();
  auto mission = missionTables().missionSample.getInstance(newSid);
  // The record is consumed before the player is checked, whether or not the new row exists.
  if (mission) mission->bytesRead(b);
  else skipBytes(b, Mission::kRecordBytes);
  Player* p = Player::player.get();
  if (!p || !p->Missions()) return;
  const auto& map = p->Missions();
  // The old mission goes even when the new id has no row; in that case neither event below is
  // sent.
  map->erase(oldSid);
  if (!mission) {
    plat::log::error(fmt::format("mission replace: no mission row {}", newSid));
    return;
  }
  map->insert_or_assign(newSid, mission);
  tellGuide(mission);
  Messenger::Broadcast(EGameEvent::E_missionsChange, map);
  Messenger::Broadcast(EGameEvent::E_MISSION_REPLACE, true, oldSid, mission);
}

void chapterRefresh(ByteBuffer& b) {
  const std::int16_t chapterSid = b.readShort();
  if (chapterSid == 0) return;
  // SetChapter runs only for a different chapter, so a repeated refresh keeps the current object.
  // It comes before the records, so listeners told of each record already find the new chapter.
  if (!MissionManager::chapter || MissionManager::chapter->sid != chapterSid) MissionManager::SetChapter(chapterSid);
  addMissionRecords(b);
  Messenger::Broadcast(EGameEvent::E_MAINMISSION_REFRESH);
}

// The chapter awards: the whole list read before anything is added.
void chapterMaterials(ByteBuffer& b) {
  const Player::RowNumbers amounts = Player::ReadRowNumbers(b);
  if (amounts.empty()) return;
  const SampleFactory& tables = missionTables();
  for (const auto& [sid, amount] : amounts) {
    Player* p = Player::player.get();
    if (!p || !tables.propsSample.get(sid)) {
      plat::log::error(fmt::format("chapter award: no props row {}", sid));
      continue;
    }
    // An item the player did not hold comes in marked new.
    const bool fresh = p->GetPropNum(sid) < 1;
    // The message carries an amount to add while ModifyProps is given a total: 3 held and 2
    // awarded passes 5.
    p->ModifyProps(sid, p->GetPropNum(sid) + amount);
    if (!fresh || !p->PropDic()) continue;
    // Looked up only after the change, since an item not held before may have no entry until then.
    if (auto held = p->PropDic()->find(sid); held != p->PropDic()->end()) held->second->IsNew = true;
  }
}

void chapterEquipment(ByteBuffer& b) {
  const Player::RowNumbers equipment = Player::ReadRowNumbers(b);
  if (equipment.empty()) return;
  const SampleFactory& tables = missionTables();
  // Here the number paired with the row id is the item's own uid, not an amount, and AddEquipment
  // takes the two in the opposite order.
  for (const auto& [sid, uid] : equipment) {
    if (!Player::player || !tables.equipmentSample.get(sid)) {
      plat::log::error(fmt::format("chapter award: no equipment row {}", sid));
      continue;
    }
    Player::player->AddEquipment(uid, sid);
  }
}

// Sets an item's new total: buff items (props type 2) among the gears, the others among the props.
void setItemTotal(std::int16_t sid, std::int32_t count, const Props& row) {
  if (row.type == 2) Player::player->ModifyGears(sid, count);
  else Player::player->ModifyProps(sid, count);
}

void achievementClaim(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int16_t sid = b.readShort();
  const std::int32_t coin = b.readInt();
  const std::int16_t propSid = b.readShort();
  const std::int32_t count = b.readInt();
  if (Player::player) {
    Player::player->Coin(coin);
    // Row id 0 means the achievement gave no item. Rows of a type other than 1 or 2 are ignored,
    // while the coin total is still set.
    if (propSid != 0) {
      auto row = missionTables().propsSample.get(propSid);
      if (row && (row->type == 1 || row->type == 2)) setItemTotal(propSid, count, *row);
    }
  }
  Messenger::Broadcast(EGameEvent::E_Achieve_Complete, sid);
}

void achievementRefresh(ByteBuffer& b) {
  const int count = static_cast<std::int8_t>(b.readByte_());
  std::vector<std::int16_t> ids;
  for (int i = 0; i < count; ++i) {
    const std::int16_t sid = b.readShort();
    // Noted before the record is handled, so the final event also names ids whose record had to be
    // skipped.
    ids.push_back(sid);
    Player* p = Player::player.get();
    // The map is made on the first refresh, which lets the lines below use it whenever there is a
    // player.
    if (p && !p->Achievments()) p->Achievments(std::make_shared<Player::AchievementMap>());
    auto* held = p ? p->Achievments()->find(sid) : nullptr;
    // A held achievement is updated in place, so others sharing the object see the new values;
    // only an unknown one needs a fresh instance from the tables.
    if (held && *held) {
      (*held)->bytesRead(b);
      continue;
    }
    auto row = missionTables().achievmentSample.getInstance(sid);
    if (!row || !p) {
      if (!row) plat::log::error(fmt::format("achievement refresh: no achievement row {}", sid));
      // Without a row or a player the record is still stepped over; otherwise the next id would be
      // read from the middle of this one.
      skipBytes(b, Achievement::kRecordBytes);
      continue;
    }
    row->bytesRead(b);
    p->Achievments()->insert_or_assign(sid, row);
  }
  Messenger::Broadcast(EGameEvent::E_Achieve_Refresh, ids);
}

void dailyRefresh(ByteBuffer& b) {
  if (!Player::player) return;
  // The same two parts in the same order as after a refusal: the countdown, then the list.
  Player::player->bytesReadMissionsEvent(b);
  Player::player->bytesReadMissions(b);
  Messenger::Broadcast(EGameEvent::E_DAILYMISSION_REFRESH);
}

void guideOpened(ByteBuffer& b) {
  if (!b.readBool()) PopServerWarning(b.readUTF());
}

void guideFinished(ByteBuffer& b) {
  // Seconds come before the text on the wire but after it in the call below, so both are read into
  // locals first.
  const float seconds = b.readByte_();
  const std::string text = b.readUTF();
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->popRewardTip(text, seconds);
}

void monthCard(ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  struct Item {
    std::int16_t sid;
    std::int32_t count;
  };
  // Read whole before anything is set.
  const std::int32_t coin = b.readInt(), integral = b.readInt();
  const int count = static_cast<std::int8_t>(b.readByte_());
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) {
    const std::int16_t sid = b.readShort();
    // Each item is a row id and two integers, of which only the second is used. The first is read
    // and dropped to reach it.
    b.readInt();
    items.push_back({sid, b.readInt()});
  }
  const std::int32_t metal = b.readInt(), crystal = b.readInt(), mineral = b.readInt(), darkMatter = b.readInt();
  const std::int32_t boxes = b.readInt(), displaceCoin = b.readInt();
  Player* p = Player::player.get();
  if (!p) return;
  p->hasGetMonthCard = false;
  p->Coin(coin);
  p->MilitaryIntegral(integral);
  // The counts are new totals for setItemTotal and are not added to what is held. A row that
  // passes the gear check still goes to the gears or the props by its type.
  for (const Item& item : items) {
    auto row = missionTables().propsSample.get(item.sid);
    if (!row || !dynamic_cast<const Gear*>(row.get())) continue;  // only gear rows count
    setItemTotal(item.sid, item.count, *row);
  }
  p->Metal(metal);
  p->Crystal(crystal);
  p->Mine(mineral);
  p->darkMatter = darkMatter;
  p->Blueprintboxpropsnum(boxes);
  p->BlueprintDisplaceCoin(displaceCoin);
  Messenger::Broadcast(EGameEvent::E_Get_MonthCard_Award_RSP);
}

void receiveMailAward(Corvane::Net::ByteBuffer& b) {
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int32_t uid = b.readInt();
  if (!Player::player) return;
  // The first mail with this uid is marked and announced. If none matches, nothing is sent.
  for (const auto& mail : Player::player->Mails()) {
    if (mail && mail->uid == uid) {
      mail->isReceive = true;
      Messenger::Broadcast(EGameEvent::E_RECEIVEMAIL_RSP, mail);
      return;
    }
  }
}

}  // namespace

void MissionManager::UnInitialize() {
  // Drops only this class's own references; the player's mission map is not touched.
  mainMissionList.clear();
  dailyMissionList.clear();
  localGuideMissionDic.clear();
}

void MissionManager::RegistNetHandler() {
  using Handler = void (*)(ByteBuffer&);
  const std::pair<std::int16_t, Handler> replies[] = {
      {1090, claimResult},      {1089, refreshMissions},  {1091, replaceMission},    {1206, guideOpened},
      {1207, guideFinished},    {1235, chapterRefresh},   {1081, chapterMaterials},  {1097, chapterEquipment},
      {1069, achievementClaim}, {1071, achievementRefresh}, {1290, dailyRefresh},    {1291, receiveMailAward},
      {2055, monthCard}};
  for (const auto& reply : replies) {
    // Copied out of the table because the registered callback outlives this local array.
    const Handler handler = reply.second;
    GeneralManager::RegistProtocal(reply.first, [handler](std::int16_t, ByteBuffer& b) { handler(b); });
  }
}

void MissionManager::SetChapter(std::int16_t chapterSid) {
  if (chapterSid <= 0) return;
  // An id with no row leaves chapter null instead of keeping the old one, so the next
  // chapterRefresh tries to set it again.
  chapter = missionTables().chapterSample.getInstance(chapterSid);
  if (!chapter) plat::log::error(fmt::format("mission chapter: no chapter row {}", chapterSid));
}

// Reads exactly one record on every path that returns: into the held mission, into a new one, or
// past it when the id has no row. The caller's loop depends on this to find the next id.
void MissionManager::AddMissionAndRefreshTri(std::int16_t sid, ByteBuffer& data) {
  Player* p = Player::player.get();
  std::shared_ptr<Mission> mission;
  if (p && p->Missions()) {
    if (auto* held = p->Missions()->find(sid)) mission = *held;
  }
  if (mission) {
    // Updated in place and not replaced, so the sorted lists, which share this object, need only a
    // new order.
    mission->bytesRead(data);
  } else {
    mission = missionTables().missionSample.getInstance(sid);
    if (!mission) {
      plat::log::error(fmt::format("mission refresh: no mission row {}", sid));
      skipBytes(data, Mission::kRecordBytes);
      return;
    }
    mission->bytesRead(data);
    // The record has been read by now, so leaving without a player does not disturb the records
    // after it.
    if (!p) return;
    if (!p->Missions()) p->Missions(std::make_shared<Player::MissionMap>());
    p->Missions()->insert_or_assign(sid, mission);
  }
  tellGuide(mission);
  if (mission->type == kLocalGuideMission && !localGuideMissionDic.contains(sid)) localGuideMissionDic.insert(sid, mission);
  // The player cannot be null here: a held mission came from the player's map, and a new one
  // returned above without a player.
  Messenger::Broadcast(EGameEvent::E_missionsChange, p->Missions());
  SortMissionList(mission->type == kChapterMission);
}

// A rank for sorting, not a progress number: the higher it is, the nearer the top. A claimable
// mission comes first and a rewarded one last, with -1 below them for a value outside the four
// states.
int MissionManager::GetMissionState(const Mission& mission) {
  switch (mission.State()) {
    case MissionState::finished: return 3;
    case MissionState::notFinish: return 2;
    case MissionState::havemission: return 1;
    case MissionState::gotAward: return 0;
  }
  return -1;
}

void MissionManager::RefreshMissionList(const std::shared_ptr<Mission>& mission) {
  if (!mission) return;
  const bool isChapter = mission->type == kChapterMission;
  MissionList& list = isChapter ? mainMissionList : dailyMissionList;
  // Matched by row id, so a new object can take the place of an older one for the same mission.
  // One that is not listed is not added.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m && m->sid == mission->sid; });
  if (it == list.end()) return;
  *it = mission;
  // The replaced mission may have another state and so another rank, which makes its old position
  // wrong.
  SortMissionList(isChapter);
}

void MissionManager::RefreshOneMission(std::int16_t missionSid) {
  SendGameRequest(3016, 2, false, [missionSid](ByteBuffer& b) { b.writeShort(missionSid); });
}

void MissionManager::EnterMissionView() {
  // On this one account platform the host app is told that the guide is complete while the player
  // holds the chapter-view mission. The request below is sent in either case.
  if (GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm && Player::player &&
      Player::player->ContainsMission(Mission_ID_ViewChapter)) {
    HostTools::CallAndroidMethod(HostMethods::completeGuide);
  }
  SendGameRequest(3016, 4, false, [](ByteBuffer&) {});
}

void MissionManager::SendRemoveMission(std::int16_t missionSid) {
  SendGameRequest(3016, 8, false, [missionSid](ByteBuffer& b) { b.writeShort(missionSid); });
}

void MissionManager::sendRefreshRes() {
  if (!Player::player) return;
  // The request needs the uid of a station in the home-defence state; with no such station nothing
  // is sent.
  auto station = Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME);
  if (!station) return;
  const std::int32_t uid = station->uid;
  SendGameRequest(3010, 11, false, [uid](ByteBuffer& b) { b.writeInt(uid); });
}

void MissionManager::SendReceiveMailAward(std::int32_t mailUid) {
  SendGameRequest(3005, 3, true, [mailUid](Corvane::Net::ByteBuffer& b) { b.writeInt(mailUid); });
}

// Changes no mission itself; the map and the totals change when claimResult reads the server's
// answer.
void MissionManager::GetAward(std::int16_t missionSid) {
  SoundKit::playSound("SE_button_reward");
  SendGameRequest(3016, 1, true, [missionSid](Corvane::Net::ByteBuffer& b) { b.writeShort(missionSid); });
}

void MissionManager::RaiseReadMissionDot(std::int16_t type) {
  // Commander and daily missions share one dot and chapter missions have their own. Other types
  // raise none.
  if (type == MissionManager::kCommanderMission || type == MissionManager::kDailyMission) {
    SetMissionRedPoint(RedPointType::DailyMissionNew, true);
  } else if (type == MissionManager::kChapterMission) {
    SetMissionRedPoint(RedPointType::MissionNew, true);
  }
}

bool InstallMissionManager() {
  return GeneralManager::SetFactory("MissionManager", [] { return std::make_unique<MissionManager>(); });
}

bool MissionManager::IsNewPlayerGuide() {
  const auto& player = Player::player;
  // Level 10 still counts as new, level 11 does not.
  if (!player || player->Level() > 10 || !player->Missions()) return false;
  for (const auto& [sid, mission] : *player->Missions()) {
    if (mission && mission->type == kMainMission) return true;
  }
  return false;
}

bool MissionManager::BackToMainScreen() {
  // Tested before the player, so a local guide mission gives true even with no player loaded.
  if (localGuideMissionDic.contains(kBattleGuideLocalMission)) return true;
  const auto& player = Player::player;
  if (!player || !player->Missions()) return false;
  for (std::int16_t sid : kBattleGuideMissions) {
    if (player->Missions()->contains(sid)) return true;
  }
  return false;
}

void MissionManager::SortMissionList(bool isChapter) {
  const bool chapter = isChapter;
  MissionList& list = chapter ? mainMissionList : dailyMissionList;
  const auto& player = Player::player;
  // Without missions the list is emptied, so it cannot go on showing those of an earlier player.
  if (!player || !player->Missions()) {
    list.clear();
    return;
  }
  // Each mission's key (rank, row id) taken once, packed into one integer whose
  // order is (rank descending, row id ascending), then a stable sort on the keys.
  struct Keyed {
    std::int32_t key;
    // Points into the player's map and is valid only while that map is unchanged, so it must not
    // be used after this call. The next sort clears the leftovers first.
    const std::shared_ptr<Mission>* mission;
  };
  // Reused between sorts (main thread only): a push sorts once per record.
  static std::vector<Keyed> keyed;
  keyed.clear();
  keyed.reserve(player->Missions()->size());
  for (const auto& [sid, mission] : *player->Missions()) {
    if (!mission || (mission->type == kChapterMission) != chapter) continue;
    // Shifts the id from -32768..32767 to 0..65535, so it stays below 0x10000 and cannot spill
    // into the rank.
    const std::int32_t rowOrder = static_cast<std::int32_t>(mission->sid) - std::numeric_limits<std::int16_t>::min();
    // A finished mission 5 gets -196608 + 32773 = -163835 and an unfinished mission 1 gets -131072
    // + 32769 = -98303. The smaller key sorts first, so the finished one leads in spite of its
    // higher id.
    keyed.push_back({-GetMissionState(*mission) * 0x10000 + rowOrder, &mission});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // The list written in place: an entry already in its position is not copied again.
  list.resize(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    // Compares the pointers, not the missions, since a change inside a shared object needs no new
    // entry.
    if (list[i] != *keyed[i].mission) list[i] = *keyed[i].mission;
  }
}

void MissionManager::ShowMission() {
  // Runs before the line is chosen because it sets the alert both ways, while ShowMissionTips can
  // only turn it on.
  RefreshMissionAlert();
  // Only an empty list is filled here; otherwise the order left by the last sort is used.
  if (mainMissionList.empty()) SortMissionList(true);
  if (dailyMissionList.empty()) SortMissionList(false);
  if (!ShowMissionState(false)) mainLine.Missionshow.set(plat::ui::Localization::Get("TempTask"));
}

// Looks for something to claim among chapter missions, then daily ones, then achievements, and
// shows the first it finds. Failing that, it falls back to the first mission seen, or to the first
// achievement when there is no mission. The result is false only when there was nothing to choose
// from, and ShowMission then sets a placeholder.
bool MissionManager::ShowMissionState(bool) {
  const Mission* first = nullptr;
  std::int32_t firstPage = Page_MainMission;
  for (const auto& m : mainMissionList) {
    if (!m) continue;
    if (!first) first = m.get();
    if (m->State() == MissionState::finished) {
      ShowMissionTips(*m, Page_MainMission);
      return true;
    }
  }
  auto dailyPage = [](const Mission& m) { return m.subType == kMatchDailySubType ? Page_MatchMission : Page_DailyMission; };
  for (const auto& m : dailyMissionList) {
    // The daily list holds every mission that is not a chapter mission, so the other types are
    // filtered out here.
    if (!m || m->type != kDailyMission) continue;
    if (!first) {
      first = m.get();
      // Kept with the fallback mission, because the page to open depends on its subtype and the
      // loop moves on.
      firstPage = dailyPage(*m);
    }
    if (m->State() == MissionState::finished) {
      ShowMissionTips(*m, dailyPage(*m));
      return true;
    }
  }
  const Achievement* firstAchieve = nullptr;
  if (Player::player && Player::player->Achievments()) {
    for (const auto& [sid, a] : *Player::player->Achievments()) {
      if (!a) continue;
      if (!firstAchieve) firstAchieve = a.get();
      if (a->State() == Achievement::AchievementState::Finished) {
        ShowAchieveTips(*a, Page_AchieveMission);
        return true;
      }
    }
  }
  if (first) ShowMissionTips(*first, firstPage);
  else if (firstAchieve) ShowAchieveTips(*firstAchieve, Page_AchieveMission);
  return first || firstAchieve;
}

namespace {
// One line: the title and, by how far it is, "Finish" in green or the progress in grey.
void showLine(const std::string& name, std::int32_t value, std::int32_t needValue, bool finished) {
  auto& line = MissionManager::mainLine;
  line.Missionshow.set(plat::ui::Localization::Get(name));
  if (finished) {
    line.MissionProgress.set(plat::ui::Localization::Get("Finish"));
    line.IsFinish.set(true);
    line.IsFinishColor.set("#34bb45");
  } else {
    // With 3 of 5 done the text is the localized "OnGoing" followed by (3/5).
    line.MissionProgress.set(plat::text::Format("{0}({1}/{2})", plat::ui::Localization::Get("OnGoing"), value, needValue));
    line.IsFinish.set(false);
    line.IsFinishColor.set("#dcdcdc");
  }
}
}  // namespace

void MissionManager::ShowMissionTips(const Mission& mission, std::int32_t pageindex) {
  // Set before the state is checked, so the jump target changes even when the mission's state
  // leaves the line as it was.
  needJumpIndex = pageindex;
  const MissionState state = mission.State();
  if (state != MissionState::finished && state != MissionState::notFinish) return;  // the line stays
  showLine(mission.name, mission.value, mission.needValue, state == MissionState::finished);
  // Only ever raised here; RefreshMissionAlert is what lowers it.
  if (state == MissionState::finished) mainLine.MissionsAlert.set(true);
}

// Works like ShowMissionTips but leaves the alert alone, as RefreshMissionAlert already counts
// finished achievements.
void MissionManager::ShowAchieveTips(const Achievement& achieve, std::int32_t pageindex) {
  needJumpIndex = pageindex;
  using AchievementState = Achievement::AchievementState;
  const AchievementState state = achieve.State();
  if (state != AchievementState::Finished && state != AchievementState::NotFinish) return;
  showLine(achieve.name, achieve.value, achieve.needValue, state == AchievementState::Finished);
}

void MissionManager::RefreshMissionAlert() {
  bool alert = false;
  const Player* p = Player::player.get();
  if (p && p->Missions()) {
    alert = std::any_of(p->Missions()->begin(), p->Missions()->end(), [](const auto& entry) {
      const auto& m = entry.second;
      // Commander missions are left out, so a finished one alone does not light the alert.
      return m && m->type != kCommanderMission && m->State() == MissionState::finished;
    });
  }
  // Achievements are searched only when no mission has already settled the answer.
  if (!alert && p && p->Achievments()) {
    alert = std::any_of(p->Achievments()->begin(), p->Achievments()->end(), [](const auto& entry) {
      return entry.second && entry.second->State() == Achievement::AchievementState::Finished;
    });
  }
  mainLine.MissionsAlert.set(alert);
}

bool MissionManager::HasMatchMissionAlert() {
  // Searches the sorted daily list and not the player's map, so it finds nothing until a sort has
  // filled that list.
  return std::any_of(dailyMissionList.begin(), dailyMissionList.end(), [](const std::shared_ptr<Mission>& m) {
    return m && m->subType == kMatchDailySubType && !m->RewardGotten &&
           m->State() == Mission::MissionState::finished;
  });
}
