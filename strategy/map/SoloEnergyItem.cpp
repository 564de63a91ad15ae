#include "strategy/map/SoloEnergyItem.h"

SoloEnergyItem::SoloEnergyItem(const Proto::SlgMarchCollectionInfo& record) : info(record) {
  registerProperty("coloneName", coloneNameProperty);
  registerProperty("colonizeIcon", colonizeIconProperty);
  registerProperty("info1", info1Property);
  registerProperty("info2", info2Property);
  registerProperty("info3", info3Property);
}
