#pragma once
// The components of the package's colonize ship model ("colonizeShip_1"), registered as
// the client registers them, for rigs whose screens show a station's model.
#include "battle/factories/UnitComponents.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace testing_support {

// A station's model path in the package.
inline constexpr const char* kColonizeShipPath = "colonizeShip_1";

inline void RegisterColonizeShipModel() {
  RegisterUnitComponents();
  plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
}

}  // namespace testing_support
