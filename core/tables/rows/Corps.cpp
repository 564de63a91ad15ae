/*
 * Keeps the run-time side of a corps record: members, applicants, position stocks, techs and
 * notices. Lookups by user id go through one helper that passes over empty list entries, and
 * removing or changing a member that is not found does nothing. Questions about the local player
 * first ask the service hook for the user id and then search the member list with it. A position
 * change runs through the member's own setter, so that its id and title row stay in step. Stock
 * caps are worked out from the tech map on request, not stored.
 */
#include "core/tables/rows/Corps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/tables/rows/Techs.h"
#include "platform/ui/Localization.h"

// Built on the first call, so code running during static initialisation can already use it;
// callers share this one object.
CorpsRowServices& corpsRowServices() {
  static CorpsRowServices services;
  return services;
}

namespace {

// An unset hook gives an empty id, which GetMyMemberData takes as no local player.
std::string localUserId() {
  const auto& userId = corpsRowServices().userId;
  return userId ? userId() : std::string();
}

// A float as a whole number: the fraction dropped, out of range saturated, NaN 0.
std::int32_t wholeOf(float value) {
  if (std::isnan(value)) return 0;
  // The limits are tested before the cast because converting an out-of-range float is undefined.
  // The literal itself rounds to 2147483648, so the largest value that reaches the cast is
  // 2147483520.
  if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

template <class List>
auto findUser(const List& list, std::string_view userId) {
  return std::find_if(list.begin(), list.end(), [userId](const auto& m) { return m && m->userId == userId; });
}

}  // namespace

const plat::refl::Fields<Corps>& Corps::fields() {
  static const plat::refl::Fields<Corps> f = plat::refl::Fields<Corps>(std::string(kClassName))
                                                 .base<Sample>()
                                                 .field("level", &Corps::level)
                                                 .field("levelUpNeedExp", &Corps::levelUpNeedExp)
                                                 .field("maxStockCoin", &Corps::maxStockCoin, {.xml = "storageCoinMax"})
                                                 .field("maintainCoin", &Corps::maintainCoin)
                                                 .field("maintainCrystal", &Corps::maintainCrystal)
                                                 .field("maintainMetal", &Corps::maintainMetal);
  return f;
}

// The name is worked out when the index is set and then stored, so writing corpsZoneIndex directly
// would leave the old name. Without the hook, 0 gives the ConquerZone text and 3 gives the
// NewPlayerZone text followed by 3.
void Corps::CorpsZoneIndex(std::int32_t index) {
  corpsZoneIndex = index;
  const auto& zoneName = corpsRowServices().zoneName;
  if (zoneName) {
    corpsZoneName = zoneName(index);
  } else {
    corpsZoneName = index < 1 ? plat::ui::Localization::Get("ConquerZone")
                              : plat::ui::Localization::Get("NewPlayerZone") + std::to_string(index);
  }
}

void Corps::FileNotice(std::shared_ptr<NoticeData> line) {
  if (!line) return;
  // The list is newest first: a full list gives up its oldest line.
  if (noticeMsgList.size() >= kMaxNotices) noticeMsgList.pop_back();
  // A line goes before the lines of its own time, as the newest of them.
  auto at = std::find_if(noticeMsgList.begin(), noticeMsgList.end(),
                         [&](const auto& n) { return n->timeInteger <= line->timeInteger; });
  // With times 30, 20, 10, a new 20 lands between 30 and the old 20. A line older than the whole
  // list goes to the end.
  noticeMsgList.insert(at, std::move(line));
}

std::shared_ptr<CorpsMember> Corps::getMember(std::string_view userId) const {
  auto it = findUser(memberList, userId);
  return it == memberList.end() ? nullptr : *it;
}

std::shared_ptr<CorpsMember> Corps::GetMyMemberData() const {
  const std::string me = localUserId();
  return me.empty() ? nullptr : getMember(me);
}

// Id 0 is also CorpsPosition::NORMAL, so the result alone does not tell a non-member from an
// ordinary member; getMember does.
std::int16_t Corps::GetMyPosition(std::string_view userId) const {
  const std::shared_ptr<CorpsMember> member = getMember(userId);
  return member ? member->positionSid : std::int16_t{0};
}

std::int16_t Corps::GetMyPosition() const {
  const std::shared_ptr<CorpsMember> member = GetMyMemberData();
  return member ? member->positionSid : std::int16_t{0};
}

// Searches the members, not the position table: the row comes from the first member holding the
// id, and there is none when nobody holds it. The object is that member's own title, so a change
// to it shows there.
std::shared_ptr<CorpsPosition> Corps::GetPosition(std::int16_t positionSid) const {
  for (const auto& member : memberList) {
    if (member && member->positionSid == positionSid) return member->title;
  }
  return nullptr;
}

std::shared_ptr<PositionStock> Corps::GetPositionStock(std::int16_t positionSid) const {
  const std::shared_ptr<PositionStock>* entry = positionStocks.find(positionSid);
  return entry ? *entry : nullptr;
}

std::shared_ptr<PositionStock> Corps::GetMyPositionStock() const { return GetPositionStock(GetMyPosition()); }

void Corps::ModifyPositionStock(std::int16_t positionSid, std::int32_t crystal, std::int32_t metal, std::int32_t coin) {
  // The amounts replace the old ones and are not added: 10 crystal set to 4 leaves 4. An existing
  // entry is changed in place, so holders of its pointer see the new numbers.
  std::shared_ptr<PositionStock>& entry = positionStocks[positionSid];
  if (!entry) entry = std::make_shared<PositionStock>();
  entry->crystal = crystal;
  entry->metal = metal;
  entry->coin = coin;
}

void Corps::AddMember(std::shared_ptr<CorpsMember> member) {
  // The member already listed under a user id stays and the newcomer is dropped, since the lookups
  // stop at the first match. The count field is not touched.
  if (!member || getMember(member->userId)) return;
  memberList.push_back(std::move(member));
}

void Corps::RemoveMember(std::string_view userId) {
  auto it = findUser(memberList, userId);
  if (it != memberList.end()) memberList.erase(it);
}

std::shared_ptr<CorpsMember> Corps::RemoveApplyMember(std::string_view userId) {
  auto it = findUser(applyList, userId);
  if (it == applyList.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator and drops the list's own reference.
  std::shared_ptr<CorpsMember> member = *it;
  applyList.erase(it);
  return member;
}

// The list is not sorted again here; the title is part of the rank order, so a sorted list may
// need a new sort afterwards.
std::shared_ptr<CorpsMember> Corps::ChangeMemberPosition(std::string_view userId, std::int16_t positionSid) {
  std::shared_ptr<CorpsMember> member = getMember(userId);
  if (member) member->PositionSid(positionSid);
  return member;
}

void Corps::refreshWeekContribution(std::string_view userId, std::int32_t value) {
  for (const auto& member : memberList) {
    if (member && member->userId == userId) member->weekContribution = value;
  }
}

void Corps::replaceTech(std::shared_ptr<CorpsTech> tech) {
  if (!tech) return;
  // Taken out first, because a key read inside the call below could be evaluated after tech has
  // been moved from.
  const std::uint8_t type = tech->type;
  techMap.insert_or_assign(type, std::move(tech));
}

// Goes by the title row, so a member whose id has no row is left out; GetPosition compares
// positionSid instead.
std::int32_t Corps::getTitleCount(std::int16_t positionSid) const {
  return static_cast<std::int32_t>(std::count_if(memberList.begin(), memberList.end(), [positionSid](const auto& m) {
    return m && m->title && m->title->sid == positionSid;
  }));
}

std::int32_t Corps::StarOfServerNumber(std::int32_t number) {
  // Also catches negative numbers. Between the two limits whole division gives the star: 450 gives
  // 2 and 999 gives 4, while 1400 is held at 5.
  if (number < 200) return 0;
  if (number >= 1000) return 5;
  return number / 200;
}

std::int32_t Corps::maxStock() const {
  const std::shared_ptr<CorpsTech>* tech = techMap.find(CorpsTech::kStockCapType);
  // A missing key and an empty entry count alike as no tech.
  if (!tech || !*tech) {
    // The flag holds the log to one line per object; it is mutable because the cap getters are
    // const.
    if (!loggedNoStockTech_) {
      loggedNoStockTech_ = true;
      KestrionDebug::LogError(fmt::format("corps {} has no stock cap tech {}; its caps are 0", uid, CorpsTech::kStockCapType));
    }
    return 0;
  }
  return wholeOf((*tech)->increaseVal);
}

CORVANE_HOOK_TABLE(CorpsRowServices, "CorpsRowServices", corpsRowServices(), userId, zoneName, remainTimeText, makeBuffEvent);
