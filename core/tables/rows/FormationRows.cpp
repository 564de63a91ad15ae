/*
 * Parses the "x,y,z" texts of formation rows into vectors on first use and keeps the results in
 * the row. FormationShipPoint gathers its nine texts into a list, FormationList fills six fixed
 * slots, and both go through parseVector.
 */
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/rows/Combat.h"

namespace {

// Exactly three comma-separated decimal numbers.
std::optional<plat::Vector3> parseVector(const std::string& text) {
  float values[3] = {};
  int count = 0;
  std::size_t start = 0;
  // The bound is inclusive so that the empty piece after a trailing comma is visited: "1,2,3," is
  // refused, while "1.5, 2,+3" gives (1.5, 2, 3).
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (count == 3) return std::nullopt;
    std::size_t from = start, to = comma;
    while (from < to && text[from] == ' ') ++from;
    while (to > from && text[to - 1] == ' ') --to;
    float value = 0.0f;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    // from_chars accepts no leading plus sign, so it is stepped over here.
    if (*first == '+' && first < last) ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (from == to || error != std::errc{} || end != last) return std::nullopt;
    values[count++] = value;
    start = comma + 1;
  }
  if (count != 3) return std::nullopt;
  return plat::Vector3{values[0], values[1], values[2]};
}

bool isZero(const plat::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

// A text that does not parse adds nothing, so later points move up one index.
void FormationShipPoint::GetVector3(const std::string& text) {
  if (auto v = parseVector(text)) posList.push_back(*v);
}

plat::Vector3 FormationShipPoint::GetPos(std::int32_t index) {
  if (posList.empty()) {
    for (const std::string* text : {&pos1, &pos2, &pos3, &pos4, &pos5, &pos6, &pos7, &pos8, &pos9}) GetVector3(*text);
  }
  // An index outside the list yields a default vector.
  if (index < 0 || static_cast<std::size_t>(index) >= posList.size()) return {};
  return posList[static_cast<std::size_t>(index)];
}

// n must be 0 to 5; it is not checked. A zero vector marks a slot as not yet parsed, so a failed
// text is tried and logged again on the next call.
plat::Vector3 FormationList::slot(int n) {
  plat::Vector3& cached = cached_[static_cast<std::size_t>(n)];
  if (isZero(cached)) {
    const std::string* texts[6] = {&formation_1, &formation_2, &formation_3, &formation_4, &formation_5, &formation_6};
    if (auto v = parseVector(*texts[n])) {
      cached = *v;
    } else {
      KestrionDebug::LogError(fmt::format(" 阵型配置错误，sid:{}", sid));
    }
  }
  return cached;
}

const std::array<plat::Vector3, 6>& FormationList::Formations() {
  if (!all_) all_ = std::array<plat::Vector3, 6>{Formation1(), Formation2(), Formation3(), Formation4(), Formation5(), Formation6()};
  return *all_;
}
