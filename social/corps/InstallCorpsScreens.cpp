#include "social/corps/InstallCorpsScreens.h"

#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "social/corps/AllocateRes_View.h"
#include "social/corps/CorpsContributionStore.h"
#include "social/corps/CorpsMemberPanel.h"
#include "social/corps/CorpsNoticeItem.h"
#include "social/corps/CorpsNoticePanel.h"
#include "social/corps/CorpsShipPanel.h"
#include "social/corps/CorpsStockPanel.h"
#include "social/corps/CorpsTechPanel.h"
#include "social/corps/Corps_View.h"
#include "social/corps/POP_ApplyList.h"

void InstallCorpsScreens() {
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<Corps_View>("Corps_View");
  TemplateRegistry::Register<CorpsMemberPanel>("CorpsMemberPanel");
  TemplateRegistry::Register<CorpsShipPanel>("CorpsShipPanel");
  TemplateRegistry::Register<CorpsStockPanel>("CorpsStockPanel");
  TemplateRegistry::Register<CorpsNoticePanel>("CorpsNoticePanel");
  TemplateRegistry::Register<CorpsTechPanel>("CorpsTechPanel");
  TemplateRegistry::Register<CorpsContributionStore>("CorpsContributionStore");
  TemplateRegistry::Register<POP_ApplyList>("POP_ApplyList");
  TemplateRegistry::Register<AllocateRes_View>("AllocateRes_View");
  TemplateRegistry::Register<CorpsNoticeItem_View>("CorpsNoticeItem_View",
                                                   [](CorpsNoticeItem_View& view, plat::ui::FieldReader& fields) {
                                                     fields.read("label", view.label);
                                                     fields.read("mInput", view.mInput);
                                                   });
}
