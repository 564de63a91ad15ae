/*
 * Parses, checks and caches the text parameters of battle effect rows. The number parsers take the
 * whole trimmed text or refuse it. At load, init merely warns about bad text, so the same text can
 * still throw BattleEffectConfigError later, when GetTargetType or ParamFloat reads it. Parsed
 * target bits and parm1 are cached in mutable members, and Clone fills the target bits before
 * copying so that the copies need not parse them again.
 */
#include "core/tables/rows/BattleEffect.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace {

// Removes spaces and tabs but not line breaks, which then make the number parsers fail. The result
// is a view into the caller's text.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// What a parameter of an effect type must read as.
enum class ParamKind : std::uint8_t { Any, Percent, Fraction, Seconds, Integer, RowIds, NumberList };

// The four kinds line up by position with parm1 to parm4.
struct TypeParams {
  std::int32_t type;
  std::array<ParamKind, 4> kinds;
};

// The parameters each effect type reads; a type not listed is checked for nothing.
constexpr ParamKind A = ParamKind::Any, P = ParamKind::Percent, F = ParamKind::Fraction, S = ParamKind::Seconds,
                    L = ParamKind::NumberList;
// Type 51, for example, wants a non-negative number in parm1 and any finite number in parm2; its
// other two parameters go unchecked.
constexpr std::array kTypeParams{
    TypeParams{3, {P, A, A, A}},  TypeParams{4, {S, A, A, A}},  TypeParams{5, {P, A, A, A}},
    TypeParams{6, {L, A, A, A}},  TypeParams{7, {L, A, A, A}},  TypeParams{8, {F, A, A, A}},
    TypeParams{9, {F, A, A, A}},  TypeParams{11, {F, A, A, A}}, TypeParams{14, {F, A, A, A}},
    TypeParams{22, {F, F, A, A}}, TypeParams{30, {F, A, A, A}}, TypeParams{40, {F, A, A, A}},
    TypeParams{43, {F, A, A, A}}, TypeParams{49, {S, A, A, A}}, TypeParams{50, {S, A, A, A}},
    TypeParams{51, {S, F, A, A}},
};

// The loop runs while start <= size, so a trailing separator leaves an empty last part that fails:
// "1,2" passes, "1,2," does not.
bool readsAsNumbers(std::string_view text, std::string_view separators, bool integers) {
  if (trim(text).empty()) return false;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    float f = 0;
    std::int32_t i = 0;
    if (integers ? !ParseEffectInt(part, i) : !ParseEffectFloat(part, f)) return false;
    start = end + 1;
  }
  return true;
}

bool readsAs(ParamKind kind, std::string_view text) {
  float value = 0;
  std::int32_t whole = 0;
  switch (kind) {
    case ParamKind::Any:
      return true;
    case ParamKind::Percent:
    case ParamKind::Fraction:
      // Percent and Fraction share one check; neither the sign nor the range is tested.
      return ParseEffectFloat(text, value);
    case ParamKind::Seconds:
      return ParseEffectFloat(text, value) && value >= 0;
    case ParamKind::Integer:
      return ParseEffectInt(text, whole);
    case ParamKind::RowIds:
      return readsAsNumbers(text, ",", true);
    case ParamKind::NumberList:
      // Comma and bar count alike here, so "1,2|3" passes as three numbers.
      return readsAsNumbers(text, ",|", false);
  }
  return true;
}

}  // namespace

bool ParseEffectFloat(std::string_view text, float& value) {
  text = trim(text);
  // std::from_chars accepts a leading minus but no plus, so one plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The parse must reach the end of the text, so "1.5s" is refused. from_chars also reads "inf"
  // and "nan", which the isfinite test rejects. The caller's value is untouched on failure.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool ParseEffectInt(std::string_view text, std::int32_t& value) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  std::int32_t parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Numbers outside 32 bits fail through the error code, and "3.0" fails because parsing stops at
  // the point.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

// The base class is initialised first, so the message is formatted before parameter is moved into
// the member.
BattleEffectConfigError::BattleEffectConfigError(std::int16_t sid, std::int32_t type, std::string parameter,
                                                 std::string_view text)
    : std::runtime_error(
          fmt::format("BattleEffect id {} type {}: {} \"{}\" does not parse", sid, type, parameter, text)),
      sid(sid),
      type(type),
      parameter(std::move(parameter)) {}

const plat::refl::Fields<BattleEffect>& BattleEffect::fields() {
  // These strings are the attribute names used in the table files, so odd spellings such as
  // sameHanle have to match the data.
  static const plat::refl::Fields<BattleEffect> f =
      plat::refl::Fields<BattleEffect>(std::string(kClassName))
          .base<Sample>()
          .field("releaserPath", &BattleEffect::releaserPath)
          .field("info", &BattleEffect::info)
          .field("icon", &BattleEffect::icon)
          .field("triggerType", &BattleEffect::triggerType)
          .field("holder", &BattleEffect::holder)
          .field("type", &BattleEffect::type)
          .field("targetType", &BattleEffect::targetType)
          .field("parm1", &BattleEffect::parm1)
          .field("parm2", &BattleEffect::parm2)
          .field("parm3", &BattleEffect::parm3)
          .field("parm4", &BattleEffect::parm4)
          .field("priority", &BattleEffect::priority)
          .field("sameHanle", &BattleEffect::sameHanle)
          .field("level", &BattleEffect::level)
          .field("zoom", &BattleEffect::zoom)
          .field("effectRange", &BattleEffect::effectRange)
          .field("buffShowIcon", &BattleEffect::buffShowIcon)
          .field("sortId", &BattleEffect::sortId)
          .field("attribute", &BattleEffect::attribute)
          .field("blueMapLevel", &BattleEffect::blueMapLevel)
          .field("blueMapReleaseBuff", &BattleEffect::blueMapReleaseBuff)
          .field("buffReleaseBuffTimes", &BattleEffect::buffReleaseBuffTimes)
          .field("blueMapParamsAdd", &BattleEffect::blueMapParamsAdd)
          .field("blueMapTips", &BattleEffect::blueMapTips);
  return f;
}

std::shared_ptr<Sample> BattleEffect::Clone() const {
  // Reset before the copy is made, so neither this row nor the copy refers to a buff made earlier.
  buff.reset();
  if (targetBits_ < 0) {
    std::int32_t bits = 0;
    try {
      bits = GetTargetType();
      targetBits_ = bits;
    } catch (const BattleEffectConfigError&) {
      // Left uncached: the failure reaches whoever tests a target with this row.
    }
  }
  return std::make_shared<BattleEffect>(*this);
}

// Gathers the names of the bad fields into one warning: type 51 with parm1 "-1" and parm2 "x"
// reports "parm1,parm2".
void BattleEffect::init() {
  std::string bad;
  auto note = [&bad](std::string_view name) {
    if (!bad.empty()) bad += ",";
    bad += name;
  };
  // Blank is allowed for these two lists, so it is ruled out before readsAsNumbers, which refuses
  // it. A blank parameter with a listed kind other than Any is reported.
  if (!trim(targetType).empty() && !readsAsNumbers(targetType, ",", true)) note("targetType");
  if (!trim(blueMapReleaseBuff).empty() && !readsAsNumbers(blueMapReleaseBuff, ",", true)) note("blueMapReleaseBuff");
  const std::string* parms[4] = {&parm1, &parm2, &parm3, &parm4};
  static constexpr std::string_view kNames[4] = {"parm1", "parm2", "parm3", "parm4"};
  for (const TypeParams& entry : kTypeParams) {
    if (entry.type != type) continue;
    for (int i = 0; i < 4; ++i) {
      if (!readsAs(entry.kinds[i], *parms[i])) note(kNames[i]);
    }
  }
  if (!bad.empty()) plat::log::warning(fmt::format("BattleEffect id {} type {}: bad {}", sid, type, bad));
}

std::int32_t BattleEffect::GetTargetType() const {
  // Blank gives 0, the value of BuffTargetType::All.
  if (trim(targetType).empty()) return 0;
  std::int32_t sum = 0;
  std::string_view text = targetType;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::int32_t bit = 0;
    if (!ParseEffectInt(text.substr(start, end - start), bit)) {
      throw BattleEffectConfigError(sid, type, "targetType", targetType);
    }
    // Parts are added, not or-ed: "4,32" gives 36, but a repeated "4,4" gives 8, which is a
    // different bit.
    sum += bit;
    start = end + 1;
  }
  return sum;
}

std::int32_t BattleEffect::TargetBits() const {
  // A negative value marks the cache as unfilled. When GetTargetType throws, nothing is stored and
  // the next call parses again.
  if (targetBits_ < 0) targetBits_ = GetTargetType();
  return targetBits_;
}

float BattleEffect::Pamr1Float() const {
  // Zero marks the cache as unfilled, so a parm1 of 0 is parsed on each call. Once a non-zero
  // value is stored, later changes to parm1 are not seen.
  if (parm1Cache_ == 0.0f) parm1Cache_ = ParamFloat("parm1", parm1);
  return parm1Cache_;
}

// The name serves the error message alone; the caller has to pass the text that belongs to it.
float BattleEffect::ParamFloat(std::string_view name, std::string_view text) const {
  float value = 0;
  if (!ParseEffectFloat(text, value)) throw BattleEffectConfigError(sid, type, std::string(name), text);
  return value;
}
