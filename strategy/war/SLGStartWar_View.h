#pragma once
// The war start panel "SlgStartWar": whether the player's corps meets the three
// conditions of a map war (level, members, crystal in stock), each with a mark
// and a label in green or red, and the start button greyed as soon as one
// fails. Checked on each show only. It sends nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/war/WarTextPanel.h"
#include "ui/shell/UIModel.h"

class SLGStartWar_View;

class SLGStartWar_Model : public Corvane::UI::UIModel {
 public:
  // The conditions.
  static constexpr std::int16_t kMinLevel = 5;
  static constexpr std::size_t kMinMembers = 25;
  static constexpr std::int32_t kMinCrystal = 1000;
  // The marks.
  static constexpr const char* kMetMark = "SK_greenPoints";
  static constexpr const char* kFailedMark = "SK_SLGred";
  // Opaque colours: (220, 220, 220), (199, 66, 66), (77, 77, 77), (63, 159, 75).
  static constexpr const char* defalutLabColor = "DCDCDCFF";
  static constexpr const char* redColor = "C74242FF";
  static constexpr const char* grayColor = "4D4D4DFF";
  static constexpr const char* greenColor = "3F9F4BFF";

  explicit SLGStartWar_Model(plat::Ref<SLGStartWar_View> view);

  // Until the first check the colours are the default label colour and the
  // button's own red.
  plat::bind::Property<std::string> corplvProperty;
  plat::bind::Property<std::string> pointColorProperty{defalutLabColor};
  plat::bind::Property<std::string> corpLab_colorProperty{defalutLabColor};
  plat::bind::Property<std::string> corpMemberProperty;
  plat::bind::Property<std::string> pointMembercolorProperty{defalutLabColor};
  plat::bind::Property<std::string> memberLab_colorProperty{defalutLabColor};
  plat::bind::Property<std::string> crystalProperty;
  plat::bind::Property<std::string> pointCrystalProperty{defalutLabColor};
  plat::bind::Property<std::string> crystaLab_colorProperty{defalutLabColor};
  plat::bind::Property<std::string> startBtnProperty{redColor};

  // The marks from the player's corps; without a corps every condition fails.
  void ConditionCheck();
  void SendJoinWar() {}
  void Back();

 private:
  plat::Ref<SLGStartWar_View> view_;
};

class SLGStartWar_View : public WarTextPanel {
 public:
  std::shared_ptr<SLGStartWar_Model> model;

  SLGStartWar_View() = default;
  SLGStartWar_View(const SLGStartWar_View& other) : WarTextPanel(other) {}

  void Awake() override;

 protected:
  // The check, then the line as high as the label.
  void beforeOpening() override;
};
