/*
 * Turns the text parameters of an effect row into lists, numbers and bit masks on demand. The
 * comma lists, the two halves of parm1, a positive lastTime and a nonzero targets are kept in
 * mutable members after the first call. The text fields must therefore be final before then, as a
 * later change to them is not seen. The level is read afresh on each call, so it may change at any
 * time.
 */
#include "core/tables/rows/WeaponEffect.h"

#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Units.h"

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound is inclusive so that the text after the last separator counts even when empty: "5,"
  // gives "5" and "", and an empty text gives one empty part. The result therefore has at least
  // one element.
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::int32_t> integers(std::string_view text) {
  std::vector<std::int32_t> values;
  for (const std::string& part : split(text, ',')) {
    std::int32_t value = 0;
    ParseEffectInt(part, value);
    // An unreadable part still takes its place, which keeps later values at their own index.
    values.push_back(value);
  }
  return values;
}

const std::vector<std::string>& cached(std::optional<std::vector<std::string>>& cache, const std::string& text) {
  if (!cache) cache = split(text, ',');
  return *cache;
}

}  // namespace

// Built once, on the first call, on top of Sample's fields; the cache members are not registered.
const plat::refl::Fields<WeaponEffect>& WeaponEffect::fields() {
  static const plat::refl::Fields<WeaponEffect> f = plat::refl::Fields<WeaponEffect>(std::string(kClassName))
                                                         .base<Sample>()
                                                         .field("type", &WeaponEffect::type)
                                                         .field("icon", &WeaponEffect::icon)
                                                         .field("info", &WeaponEffect::info)
                                                         .field("holder", &WeaponEffect::holder)
                                                         .field("triggerType", &WeaponEffect::triggerType)
                                                         .field("targetType", &WeaponEffect::targetType)
                                                         .field("parm1", &WeaponEffect::parm1)
                                                         .field("parm2", &WeaponEffect::parm2)
                                                         .field("parm3", &WeaponEffect::parm3)
                                                         .field("effectRange", &WeaponEffect::effectRange)
                                                         .field("level", &WeaponEffect::level);
  return f;
}

const std::vector<std::string>& WeaponEffect::Parm1Array() const { return cached(parm1Array_, parm1); }
const std::vector<std::string>& WeaponEffect::Parm2Array() const { return cached(parm2Array_, parm2); }
const std::vector<std::string>& WeaponEffect::Parm3Array() const { return cached(parm3Array_, parm3); }

float WeaponEffect::ElementAtLevel(const std::vector<std::string>& parts) const {
  if (parts.empty()) return 0.0f;
  // With "5,7,9", level 2 picks 9, while level 3 or -1 falls back to the first element, 5.
  std::size_t index = level >= 0 && std::size_t(level) < parts.size() ? std::size_t(level) : 0;
  float value = 0.0f;
  return ParseEffectFloat(parts[index], value) ? value : 0.0f;
}

float WeaponEffect::GetParm1Float() const {
  float value = 0.0f;
  return ParseEffectFloat(parm1, value) ? value : 0.0f;
}

float WeaponEffect::lastTime() const {
  // Only a value above 0 counts as cached; otherwise parm1 is parsed again on each call.
  if (lastTime_ <= 0.0f) lastTime_ = GetParm1Float();
  return lastTime_;
}

std::int32_t WeaponEffect::targets() const {
  if (targets_ != 0) return targets_;
  if (targetType.empty() || targetType == "0") {
    targets_ = 32;
  } else {
    std::int32_t bits = 0;
    // The listed integers are masks, not bit positions: "1,4,8" gives 13.
    for (std::int32_t bit : integers(targetType)) bits |= bit;
    targets_ = bits;
  }
  return targets_;
}

const std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>& WeaponEffect::parm1_parse() const {
  if (!parm1Parse_) {
    std::size_t bar = parm1.find('|');
    std::string_view text = parm1;
    // Without a bar, find returns npos, so the first list takes the whole text and the second
    // stays empty.
    parm1Parse_.emplace(integers(text.substr(0, bar)),
                        bar == std::string::npos ? std::vector<std::int32_t>{} : integers(text.substr(bar + 1)));
  }
  return *parm1Parse_;
}

std::int16_t WeaponEffect::GetFlivverSid() const {
  std::vector<std::string> parts = split(path, ',');
  std::size_t index = level >= 0 && std::size_t(level) < parts.size() ? std::size_t(level) : 0;
  std::int32_t value = 0;
  // An id outside 16 bits, such as 40000, becomes 0 instead of wrapping to another row. Indexing
  // is valid even for an empty path, since split returns at least one part.
  if (!ParseEffectInt(parts[index], value) || value < INT16_MIN || value > INT16_MAX) return 0;
  return std::int16_t(value);
}

std::int32_t WeaponEffect::ParseLife(const Fightable& unit) const {
  const auto& [thresholds, values] = parm1_parse();
  float life = unit.GetLifePercent();
  std::int32_t chosen = 0;
  for (std::size_t i = 0; i < thresholds.size() && i < values.size(); ++i) {
    // Later matches overwrite earlier ones, so thresholds are expected from high to low. With
    // "50,20|1,2", a life share of 0.1 gives 2, 0.3 gives 1, and 0.5 gives 0 because the
    // comparison is strict.
    if (life < float(thresholds[i]) * 0.01f) chosen = values[i];
  }
  return chosen;
}
