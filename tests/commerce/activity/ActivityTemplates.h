#pragma once
// Templates of the activity pop-ups written for the rigs (the package holds none;
// no art): the exchange pop-up with its number input "Center/Input" and the ship
// choice. The award pop-up's is the package's.
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiRig.h"

namespace activity_tests {

inline void addExchangeTemplate(testing_support::UiRig& rig) {
  using plat::ui::TemplateBuilder;
  rig.addTemplate("POP_Exchange", TemplateBuilder("POP_Exchange")
                                      .layer(8)
                                      .component("DataContext")
                                      .component("POP_Exchange_View")
                                      .child(TemplateBuilder("Center").child(TemplateBuilder("Input").component("TextInput"))));
}

inline void addChooseShipTemplate(testing_support::UiRig& rig) {
  using plat::ui::TemplateBuilder;
  rig.addTemplate("POP_ChooseShip",
                  TemplateBuilder("POP_ChooseShip").layer(8).component("DataContext").component("POP_ChooseShip_View"));
}

}  // namespace activity_tests
