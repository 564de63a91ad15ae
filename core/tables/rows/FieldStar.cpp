/*
 * Registers the columns of a star row, turns its comma texts into ids and counts, and answers
 * whether the star can be attacked. Clone is the step that parses preFieldStars into PrevStars,
 * and canAttack later weighs that list against the campaign hooks. The award texts and the lineup
 * are parsed on first request and kept in the row. A ConfigTextError raised while parsing is
 * caught by the calling method and logged, so a bad text costs the row that one value.
 */
#include "core/tables/rows/MapRows.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include <fmt/format.h>

#include "core/tables/rows/ConfigTexts.h"
#include "platform/log/Log.h"

namespace {

// The 16-bit row ids of a comma list; a piece outside 16 bits is skipped with a warning.
// Raises ConfigTextError for a text that does not parse.
std::vector<std::int16_t> rowIds(const FieldStar& star, const std::string& text, std::string_view column) {
  std::vector<std::int16_t> ids;
  for (const std::int32_t id : config_texts::Ints(text, {FieldStar::kClassName, star.sid, column})) {
    // The check must precede the cast: 40000 would otherwise wrap to -25536 and name another row.
    if (id < INT16_MIN || id > INT16_MAX) {
      plat::log::warning(fmt::format("star {}: {} {} is no row id, skipped", star.sid, column, id));
      continue;
    }
    ids.push_back(static_cast<std::int16_t>(id));
  }
  return ids;
}

// "row id:count" entries separated by ","; a later entry of a row id replaces the count.
FieldStar::PropCounts propCounts(const FieldStar& star, const std::string& text, std::string_view column) {
  const ConfigTextSource from{FieldStar::kClassName, star.sid, column};
  FieldStar::PropCounts counts;
  for (std::string_view piece : config_texts::Pieces(text, from)) {
    const std::size_t colon = piece.find(':');
    // The lines below rely on fail not returning: without a colon both substr calls would take the
    // whole piece, and "7" would read as id 7 with count 7.
    if (colon == std::string_view::npos) from.fail(fmt::format("\"{}\" is no row id:count entry", piece));
    std::int32_t id = 0, count = 0;
    const std::string_view idText = piece.substr(0, colon), countText = piece.substr(colon + 1);
    const auto idRead = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    const auto countRead = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // from_chars stops at the first character it can't use, so the end pointers are compared too:
    // "12:5" gives 12 and 5, while "12:5x" and "12:" fail. The count may be any 32-bit value, zero
    // and negatives included.
    if (idRead.ec != std::errc{} || idRead.ptr != idText.data() + idText.size() || countRead.ec != std::errc{} ||
        countRead.ptr != countText.data() + countText.size() || id < INT16_MIN || id > INT16_MAX) {
      // One bad entry gives up the whole map, whereas rowIds drops an id outside 16 bits and keeps
      // the rest.
      from.fail(fmt::format("\"{}\" is no row id:count entry", piece));
    }
    counts[static_cast<std::int16_t>(id)] = count;
  }
  return counts;
}

}  // namespace

// Built on the first call and shared by all rows. PrevStars and the parsed caches are not
// registered, since they are derived from the texts listed here.
const plat::refl::Fields<FieldStar>& FieldStar::fields() {
  static const plat::refl::Fields<FieldStar> f = plat::refl::Fields<FieldStar>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("chapterId", &FieldStar::chapterId, {.xml = "chapter"})
                                                     .field("showsid", &FieldStar::showsid)
                                                     .field("type", &FieldStar::type)
                                                     .field("field", &FieldStar::field)
                                                     .field("scene", &FieldStar::scene)
                                                     .field("level", &FieldStar::level)
                                                     .field("info", &FieldStar::info)
                                                     .field("metalReward", &FieldStar::metalReward)
                                                     .field("crystalReward", &FieldStar::crystalReward)
                                                     .field("preFieldStars", &FieldStar::preFieldStars)
                                                     .field("proMetal", &FieldStar::proMetal)
                                                     .field("proCrystal", &FieldStar::proCrystal)
                                                     .field("propsAwardStr", &FieldStar::propsAwardStr)
                                                     .field("coinAward", &FieldStar::coinAward)
                                                     .field("recommendLineup", &FieldStar::recommendLineup)
                                                     .field("counterPropsAwardStr", &FieldStar::counterPropsAwardStr)
                                                     .field("collectAwardStr", &FieldStar::collectAwardStr)
                                                     .field("needShare", &FieldStar::needShare)
                                                     .field("starShipID", &FieldStar::starShipID)
                                                     .field("starShipSwitch", &FieldStar::starShipSwitch);
  return f;
}

std::shared_ptr<Sample> FieldStar::Clone() const {
  auto copy = std::make_shared<FieldStar>(*this);
  // initPrevStars leaves PrevStars alone when the text is empty, so without this reset the copy
  // would keep the list of its source.
  copy->PrevStars.reset();
  copy->initPrevStars();
  copy->refreshEvent.reset();
  return copy;
}

// Worked out from score on each call, overwriting _isPassed; any score other than 0 counts, a
// negative one too.
bool FieldStar::isPassed() {
  _isPassed = score != 0;
  return _isPassed;
}

// Leaves three distinct states for canAttack: unset for an empty text (no predecessor needed), a
// filled list, or an empty list after a failed parse.
void FieldStar::initPrevStars() {
  if (preFieldStars.empty()) return;
  try {
    PrevStars = rowIds(*this, preFieldStars, "preFieldStars");
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
    // An engaged but empty list matches nothing in canAttack, so a broken text keeps the star
    // closed; left unset, it would open the star.
    PrevStars.emplace();
  }
}

// Fills the given cache from the given text and returns that same cache, so a caller must pass a
// cache and text that belong together. After a failed parse the cache stays unset, and the next
// call parses and warns again.
const std::optional<FieldStar::PropCounts>& FieldStar::parsedProps(std::optional<PropCounts>& cache,
                                                                   const std::string& text, std::string_view column) {
  if (cache || text.empty()) return cache;
  try {
    cache = propCounts(*this, text, column);
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
  }
  return cache;
}

const std::optional<FieldStar::PropCounts>& FieldStar::propsAwardDic() {
  return parsedProps(m_propsAwardDic, propsAwardStr, "propsAwardStr");
}

// The elite awards come from counterPropsAwardStr, with a cache of their own.
const std::optional<FieldStar::PropCounts>& FieldStar::propsAwardDicElite() {
  return parsedProps(m_propsAwardDicElite, counterPropsAwardStr, "counterPropsAwardStr");
}

// The speed awards come from collectAwardStr.
const std::optional<FieldStar::PropCounts>& FieldStar::propsAwardSpeedDic() {
  return parsedProps(m_propsAwardSpeedDic, collectAwardStr, "collectAwardStr");
}

const std::vector<std::int16_t>& FieldStar::RecommandList() {
  if (recommandList) return *recommandList;
  // Engaged before parsing, so an empty or broken text also counts as done: the warning comes
  // once, unlike in parsedProps.
  recommandList.emplace();
  if (recommendLineup.empty()) return *recommandList;
  try {
    *recommandList = rowIds(*this, recommendLineup, "recommendLineup");
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
    recommandList->clear();
  }
  return *recommandList;
}

// Needs the star lists to be present first, then one shown predecessor if the row names any.
bool FieldStar::canAttack() const {
  if (!campaign.hasStarLists || !campaign.hasStarLists()) return false;
  if (!PrevStars) return true;
  if (!campaign.shownListHolds) return false;
  // One match is enough: for "101,102" a campaign showing just 102 opens the star.
  for (const std::int16_t previous : *PrevStars) {
    if (campaign.shownListHolds(previous)) return true;
  }
  return false;
}
