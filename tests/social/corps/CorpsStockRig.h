#pragma once
// The stock tab's objects of the "Corps" template (the tax slider, the donation
// slider and the donation input) and the corps stock cap.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Techs.h"
#include "platform/ui/template/TemplateBuilder.h"

namespace corps_screen_tests {

inline void addStockTabObjects(plat::ui::TemplateBuilder& box) {
  using plat::ui::TemplateBuilder;
  auto slider = [](const char* path) {
    return TemplateBuilder("SliderBar")
        .component("Widget", {{"width", 200}, {"height", 20}})
        .component("Collider")
        .component("Slider", {{"backgroundWidget", "."}})
        .component("SliderBinding", {{"path", path}});
  };
  // Apart from the allocation dialog's slider and input.
  box.child(TemplateBuilder("TaxBox").position({0, 150, 0}).child(slider("TaxPercent")))
      .child(TemplateBuilder("donateMineral")
                 .position({0, -250, 0})
                 .child(slider("MineralDonatePercent"))
                 .child(TemplateBuilder("Border")
                            .position({0, -100, 0})
                            .component("Widget", {{"width", 200}, {"height", 40}})
                            .component("Collider")
                            .component("TextInput")
                            .component("InputBinding", {{"path", "ShowMineralDonateCount"}})));
}

// The corps' mineral cap through its stock cap tech.
inline void setStockCap(Corps& corps, std::int32_t cap) {
  auto tech = std::make_shared<CorpsTech>();
  tech->increaseVal = static_cast<float>(cap);
  corps.techMap.insert_or_assign(CorpsTech::kStockCapType, tech);
}

}  // namespace corps_screen_tests
