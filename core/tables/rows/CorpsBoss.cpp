/*
 * Turns the packed id texts of a raid boss into counts, award props and monster rows. The texts
 * are split into pieces, parsed strictly as whole numbers and looked up in the current tables; the
 * results are cached on the boss object, so a text changed after the first successful request has
 * no effect on them. Icon and background follow a chain: the monster list gives the first monster
 * marked as boss, that monster gives a station id, and the station row gives the names.
 */
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Items.h"
#include "platform/log/Log.h"

namespace {

// The pieces of the text between separators, empty pieces included.
std::vector<std::string_view> piecesOf(std::string_view text, char separator) {
  // The views point into the caller's text, which has to outlive them.
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // One more piece than separators comes out: "5,,7" gives "5", an empty piece and "7". An empty
    // text still gives one empty piece, which is why the callers test for empty texts first.
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    // After a trailing separator start equals the text length, which substr still accepts; the
    // last piece is then empty.
    start = end + 1;
  }
}

// The whole piece must be a number that fits the type: "12x", " 12", "+12" and an empty piece
// fail, and so does "40000" for a 16-bit value.
template <class Int>
bool parseWhole(std::string_view text, Int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const plat::refl::Fields<CorpsBossMonster>& CorpsBossMonster::fields() {
  static const plat::refl::Fields<CorpsBossMonster> f = plat::refl::Fields<CorpsBossMonster>(std::string(kClassName))
                                                            .base<Sample>()
                                                            .field("tips", &CorpsBossMonster::tips)
                                                            .field("isBoss", &CorpsBossMonster::isBoss)
                                                            .field("coloSid", &CorpsBossMonster::coloSid)
                                                            .field("coloSkinSid", &CorpsBossMonster::coloSkinSid)
                                                            .field("killAwardStr", &CorpsBossMonster::killAwardStr);
  return f;
}

// The caches and the live state are not declared as fields: the first are derived from these
// texts, the second comes from ByteRead.
const plat::refl::Fields<CorpsBoss>& CorpsBoss::fields() {
  static const plat::refl::Fields<CorpsBoss> f = plat::refl::Fields<CorpsBoss>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("tips", &CorpsBoss::tips)
                                                     .field("prelevel", &CorpsBoss::prelevel)
                                                     .field("awardStr", &CorpsBoss::awardStr, {.xml = "gearid"})
                                                     .field("monsterSidStr", &CorpsBoss::monsterSidStr)
                                                     .field("monsterArrSidStr", &CorpsBoss::monsterArrSidStr);
  return f;
}

std::int32_t CorpsBoss::MonsterCount() {
  // 0 doubles as not yet counted, so a boss without ids is simply counted again on the next call.
  if (monsterCount != 0) return monsterCount;
  std::int32_t count = 0;
  if (!monsterSidStr.empty()) count += static_cast<std::int32_t>(piecesOf(monsterSidStr, ',').size());
  if (!monsterArrSidStr.empty()) {
    // With monsterSidStr "11,12" and groups "21,22;31" the total is 2 + 2 + 1 = 5.
    for (std::string_view group : piecesOf(monsterArrSidStr, ';')) {
      count += static_cast<std::int32_t>(piecesOf(group, ',').size());
    }
  }
  monsterCount = count;
  return monsterCount;
}

const std::vector<std::shared_ptr<Props>>& CorpsBoss::AwardList() {
  // An empty list means not yet built, so a request that found no usable entry is tried again on
  // the next call.
  if (!awardList.empty() || awardStr.empty()) return awardList;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (std::string_view entry : piecesOf(awardStr, ',')) {
    const std::vector<std::string_view> parts = piecesOf(entry, ':');
    std::int16_t sid = 0;
    std::int32_t count = 0;
    // "301:5" is prop 301 five times; "301" and "301:5:2" are skipped because an entry needs
    // exactly two parts.
    if (parts.size() != 2 || !parseWhole(parts[0], sid) || !parseWhole(parts[1], count)) continue;
    // Without tables the lookup counts as a miss, so the entry is logged and skipped like an
    // unknown prop.
    std::shared_ptr<Props> props = tables ? tables->propsSample.getInstance(sid) : nullptr;
    if (!props) {
      plat::log::warning(fmt::format("gear sid为空:{}", sid));
      continue;
    }
    props->number(count);
    awardList.push_back(std::move(props));
  }
  return awardList;
}

const std::vector<std::shared_ptr<CorpsBossMonster>>& CorpsBoss::MonsterList() {
  if (!monsterList.empty() || monsterSidStr.empty()) return monsterList;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // The list stays empty here, so a later call can still fill it once tables are present.
  if (!tables) return monsterList;
  for (std::string_view piece : piecesOf(monsterSidStr, ',')) {
    std::int16_t sid = 0;
    if (!parseWhole(piece, sid)) continue;
    // Skipped ids leave no gap, so a position in the list need not match the position in the text.
    if (auto monster = tables->corpsBossMonsterSample.getInstance(sid)) monsterList.push_back(std::move(monster));
  }
  return monsterList;
}

std::shared_ptr<const ColonizeStation> CorpsBoss::GetBoss() {
  // Needed even when the monster list is already cached, because the station row is looked up anew
  // on each call.
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables) return nullptr;
  for (const auto& monster : MonsterList()) {
    if (!monster->isBoss) continue;
    // The id is stored in 32 bits but the lookup takes 16; without this test 65537 would wrap to 1
    // and find another station. The first boss monster decides, so later ones are not tried.
    if (monster->coloSid < INT16_MIN || monster->coloSid > INT16_MAX) return nullptr;
    return tables->colonizeStation.get(static_cast<std::int16_t>(monster->coloSid));
  }
  return nullptr;
}

std::string CorpsBoss::GetIcon() {
  const auto station = GetBoss();
  return station ? station->GetIcon() : std::string();
}

std::string CorpsBoss::GetBG() {
  const auto station = GetBoss();
  return station ? station->GetBg() : std::string();
}
