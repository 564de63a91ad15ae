#include "core/tables/rows/Display.h"

#include <map>

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"

namespace {

struct TipInfoDic {
  std::map<std::string, std::shared_ptr<const TipInfo>, std::less<>> byIcon;
  // The tables the map was built from: tables loaded anew replace it.
  std::weak_ptr<const SampleFactory> source;
};

TipInfoDic& tipInfoDic() {
  static TipInfoDic dic;
  return dic;
}

}  // namespace

void TipInfo::InitTipInfoDic() {
  TipInfoDic& dic = tipInfoDic();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  dic.byIcon.clear();
  dic.source = tables;
  if (!tables) return;
  for (std::size_t i = 0; i < tables->tipInfoSameple.Count(); ++i) {
    std::shared_ptr<const TipInfo> row = tables->tipInfoSameple.Item(i);
    if (!dic.byIcon.try_emplace(row->icon, row).second) {
      plat::log::info(fmt::format("the key '{}' has exist in the tipDic", row->icon));
    }
  }
}

std::shared_ptr<const TipInfo> TipInfo::GetTipInfoByIconName(std::string_view iconName) {
  TipInfoDic& dic = tipInfoDic();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (dic.byIcon.empty() || dic.source.lock() != tables) InitTipInfoDic();
  auto it = dic.byIcon.find(iconName);
  return it == dic.byIcon.end() ? nullptr : it->second;
}
