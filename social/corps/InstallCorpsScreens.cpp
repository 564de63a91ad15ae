/*
 * Connects the corps screens to the rest of the client: it registers their templates by name and
 * gives TechRules a function that returns the effect of the player's corps techs. That function
 * looks at the current corps on every call, so joining or leaving a corps needs no new
 * installation.
 */
#include "social/corps/InstallCorpsScreens.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "base/techs/TechRules.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Techs.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/AllocateRes_View.h"
#include "social/corps/CorpsContributionStore.h"
#include "social/corps/CorpsMemberPanel.h"
#include "social/corps/CorpsNoticeItem.h"
#include "social/corps/CorpsNoticePanel.h"
#include "social/corps/CorpsShipPanel.h"
#include "social/corps/CorpsShipStageBehavior.h"
#include "social/corps/CorpsStockPanel.h"
#include "social/corps/CorpsTechPanel.h"
#include "social/corps/Corps_View.h"
#include "social/corps/POP_ApplyList.h"

namespace {

// The effect of the player's corps' tech of that type; none without a corps or that tech.
std::optional<float> corpsTechPercent(std::int32_t type) {
  // The copied pointer keeps the corps alive until the function returns, even if myCorp is
  // replaced meanwhile.
  const std::shared_ptr<Corps> corps = CorpsManager::myCorp;
  // A tech type is one byte; a wider one would land on another tech.
  if (!corps || type < 0 || type > 255) return std::nullopt;
  const std::shared_ptr<CorpsTech>* tech = corps->techMap.find(static_cast<std::uint8_t>(type));
  // The first test covers a type the corps has no entry for, the second an entry that holds an
  // empty pointer.
  if (!tech || !*tech) return std::nullopt;
  // Handed on as stored, with no scaling here.
  return (*tech)->increasePer;
}

}  // namespace

void InstallCorpsScreens() {
  TechRules::corpsTechPercent = corpsTechPercent;
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<Corps_View>("Corps_View");
  TemplateRegistry::Register<CorpsMemberPanel>("CorpsMemberPanel");
  TemplateRegistry::Register<CorpsShipPanel>("CorpsShipPanel");
  RegisterCorpsShipStage();
  TemplateRegistry::Register<CorpsStockPanel>("CorpsStockPanel");
  TemplateRegistry::Register<CorpsNoticePanel>("CorpsNoticePanel");
  TemplateRegistry::Register<CorpsTechPanel>("CorpsTechPanel");
  TemplateRegistry::Register<CorpsContributionStore>("CorpsContributionStore");
  TemplateRegistry::Register<POP_ApplyList>("POP_ApplyList");
  TemplateRegistry::Register<AllocateRes_View>("AllocateRes_View");
  // The one registration here that passes a field reader. The quoted names are the keys it looks
  // up, so they have to match the template.
  TemplateRegistry::Register<CorpsNoticeItem_View>("CorpsNoticeItem_View",
                                                   [](CorpsNoticeItem_View& view, plat::ui::FieldReader& fields) {
                                                     fields.read("label", view.label);
                                                     fields.read("mInput", view.mInput);
                                                   });
}
