/*
 * Builds the default stage hooks and keeps the one shared set that callers use or replace.
 */
#include "base/turrets/factory/FactoryStage.h"

#include "base/turrets/stage/TurretStageBehaviour.h"

TurretFactoryStage TurretFactoryStage::defaults() {
  TurretFactoryStage s;
  // The stage is looked up at each call, so hooks made before it exists still reach it.
  s.showStage = [] {
    if (auto* stage = TurretStageBehaviour::Instance()) stage->ShowStage();
  };
  s.hideStage = [] {
    if (auto* stage = TurretStageBehaviour::Instance()) stage->HideStage();
  };
  s.changeModel = [](const std::string& path, bool play) {
    if (auto* stage = TurretStageBehaviour::Instance()) stage->changeModel(path, play);
  };
  s.showBG = [](bool visible) {
    if (auto* stage = TurretStageBehaviour::Instance()) stage->ShowBG(visible);
  };
  return s;
}

TurretFactoryStage& TurretFactoryStage::hooks() {
  // Built on first use; a replaced hook stays replaced.
  static TurretFactoryStage stage = defaults();
  return stage;
}
