/*
 * Settles what a corps member may do and where it ranks, both from the title row it holds. Setting
 * the position id also fetches that row; permission tests and the rank key then read the title and
 * not the id, so the two have to be set together. The list sort uses the rank key, while the
 * contribution order is separate and needs no title.
 */
#include "core/tables/rows/CorpsMember.h"

#include <tuple>
#include <utility>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

std::string CorpsPosition::GetTitleIcon(std::int16_t positionSid) {
  // The range test relies on NORMAL and QUARTER being the lowest and highest ids; 7 or -1 falls
  // back to icon 0.
  const int shown = positionSid >= NORMAL && positionSid <= QUARTER ? positionSid : NORMAL;
  return "Icon_corps_lv" + std::to_string(shown);
}

bool CorpsPosition::isHasLimit(std::int32_t limit) const {
  if (sid == MASTER) return true;
  // With mask 12 (4 and 8), asking for 8 or 12 succeeds, but asking for 9 fails because bit 1 is
  // absent. A mask of -1 fails here; HasAuthority handles it.
  return limits > 0 && (limits & limit) == limit;
}

const plat::refl::Fields<CorpsPosition>& CorpsPosition::fields() {
  static const plat::refl::Fields<CorpsPosition> f = plat::refl::Fields<CorpsPosition>(std::string(kClassName))
                                                         .base<Sample>()
                                                         .field("icon", &CorpsPosition::icon)
                                                         .field("maxMetalRatio", &CorpsPosition::maxMetalRatio, {.xml = "storageMaxMetalOdds"})
                                                         .field("maxCrystalRatio", &CorpsPosition::maxCrystalRatio, {.xml = "storageMaxCrystalOdds"})
                                                         .field("maxCoinRatio", &CorpsPosition::maxCoinRatio, {.xml = "storageMaxCoinOdds"})
                                                         .field("level", &CorpsPosition::level)
                                                         .field("sortid", &CorpsPosition::sortid)
                                                         .field("limits", &CorpsPosition::limits)
                                                         .field("info", &CorpsPosition::info)
                                                         .field("maxCount", &CorpsPosition::maxCount);
  return f;
}

void CorpsMember::PositionSid(std::int16_t id) {
  positionSid = id;
  auto tables = SampleFactoryComponent::RowTables();
  // A missing row clears the title, so the permissions of the former position do not linger.
  title = tables ? tables->corpsPositionSample.getInstance(id) : nullptr;
}

bool CorpsMember::HasAuthority(std::int32_t limit) const {
  if (!title) return false;
  // The -1 test must stand apart, as isHasLimit accepts positive masks only.
  return title->limits == -1 || title->isHasLimit(limit);
}

namespace {

// Tuples compare from the left, so a higher sortid wins whatever the scores. The zeros keep a
// missing title from being read.
auto rankKey(const CorpsMember& m) {
  const bool titled = m.title != nullptr;
  return std::make_tuple(titled, titled ? m.title->sortid : 0, titled ? m.title->level : 0, m.rankScore,
                         m.weekContribution);
}

}  // namespace

bool CorpsMember::RanksAbove(const CorpsMember& other) const { return rankKey(*this) > rankKey(other); }

// The user id settles ties, so members with different ids have a fixed order.
bool CorpsMember::ContributesBefore(const CorpsMember& other) const {
  if (weekContribution != other.weekContribution) return weekContribution > other.weekContribution;
  return userId < other.userId;
}

void SortMemberList(CorpsMemberList& members) {
  const std::size_t n = members.size();
  if (n < 2) return;
  // A missing entry ranks below every member.
  auto above = [](const std::shared_ptr<CorpsMember>& a, const std::shared_ptr<CorpsMember>& b) {
    // Must come first: it keeps two missing entries equal and stops a null from being
    // dereferenced.
    if (!a) return false;
    return !b || a->RanksAbove(*b);
  };
  // After pass i the first i + 1 entries are in order, highest first. Ranks 1, 3, 2 stay as they
  // are in the first pass, become 3, 1, 2 in the second and 3, 2, 1 in the third.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      if (above(members[i], members[j])) std::swap(members[i], members[j]);
    }
  }
}

std::string GetActivityColor(float fraction) {
  // Written as a negation so that NaN also ends here; exactly 0.4 goes on to the next colour.
  if (!(fraction >= 0.4f)) return "c74242";
  if (fraction < 0.7f) return "22ac38";
  return "f2b61b";
}
