#pragma once
// One saved colonize defence layout as the server keeps it: its slot (from 1),
// its name and the colonize ship type it belongs to.
#include <cstdint>
#include <string>

namespace Proto {
class ColoFormationInfo;
}

class ColFormationInfo {
 public:
  ColFormationInfo() = default;
  explicit ColFormationInfo(const Proto::ColoFormationInfo& info) { Refresh(info); }

  void Refresh(const Proto::ColoFormationInfo& info);

  std::int32_t m_index = 0;
  std::string m_name;
  std::int8_t m_type = 0;
};
