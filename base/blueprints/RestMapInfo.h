#pragma once
// The red-blueprint settings of the last settings push (reply 1331). The
// attribute re-roll's price, cost kind and icon are fixed on the client, so what
// is shown, checked and sent always agree; the push's own fields for it are not read.
#include <cstdint>
#include <string>

namespace Proto {
class LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM;
}

struct RestMapInfo {
  static constexpr std::int32_t kAttrResetCost = 1;
  static constexpr std::int32_t kAttrResetCostType = 5;
  static constexpr const char* kAttrResetCostIcon = "Icon_bluemap_2003";

  bool isOpen = false;
  bool openForever = false;
  std::int32_t lastendTime = 0;
  std::int32_t resetCost = 0;
  std::int32_t resetCostType = 0;
  std::string resetCostIcon;
  std::int32_t exchangeNeedCount = 0;
  std::string skillResetCostIcon;
  std::int32_t skillResetCost = 0;
  std::int32_t skillResetCostType = 0;
  std::int32_t attrResetCost = kAttrResetCost;
  std::int32_t attrResetCostType = kAttrResetCostType;
  std::string attrResetCostIcon = kAttrResetCostIcon;

  RestMapInfo() = default;
  explicit RestMapInfo(const Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM& message);
};
