#pragma once
// The tooltip pop-up's model. Two faces: an item tip from the tip table (name, tip
// text, icon) and a blueprint tip read from a "bluemap_" description through the
// blueprint manager (background by grade, ship icon, skill, research level,
// attribute rows). Values of the last refresh of each face stay until the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows/Display.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "ui/services/tooltip/TipBMPItem.h"
#include "ui/shell/UIModel.h"

class POP_ToolTip_View;

// What the blueprint manager reads from a description (the text after "bluemap_").
struct BlueprintTipData {
  std::string name;
  std::string level;
  std::string researchLevel;
  std::string skillIcon;
  std::string skillName;
  bool hasSkill = false;
  std::vector<std::shared_ptr<TipBMPItem>> items;
  std::string shipIcon;
};

class POP_ToolTip_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TipState_Normal = 0;
  static constexpr std::int32_t TipState_Bluemap = 1;
  // Gap between icon and frame, in viewport units.
  static constexpr float y = 8.0f / 75.0f;
  // UI units per viewport height that the layout's height is measured against.
  static constexpr float kLayoutScale = 750.0f;

  // The blueprint manager's RefreshBMP; empty: nothing is read.
  using BlueprintReader = std::function<void(std::string_view description, BlueprintTipData& out)>;
  static void SetBlueprintReader(BlueprintReader reader);

  explicit POP_ToolTip_Model(POP_ToolTip_View& view);

  plat::bind::Property<std::int32_t> TipStateProperty{TipState_Normal};
  plat::bind::Property<std::string> NameProperty{std::string()};
  plat::bind::Property<std::string> TipProperty{std::string()};
  plat::bind::Property<std::string> IconProperty{std::string()};
  plat::bind::Property<std::string> BGProperty{std::string()};
  plat::bind::Property<bool> HasSkillProperty{false};
  plat::bind::Property<std::string> SkillNameProperty{std::string()};
  plat::bind::Property<std::string> SkillIconProperty{std::string()};
  plat::bind::ObservableList<TipBMPItem> TipropertyList;
  plat::bind::Property<std::int32_t> IsSkillClearProperty{0};
  plat::bind::Property<bool> IsResearchProperty{false};
  plat::bind::Property<std::string> ResearchLevelProperty{std::string()};
  plat::bind::Property<std::string> BMNameProperty{std::string()};
  plat::bind::Property<std::string> BMNameColorProperty{std::string()};

  std::int32_t TipState() const { return TipStateProperty.get(); }
  void TipState(std::int32_t v) { TipStateProperty.set(v); }
  const std::string& Name() const { return NameProperty.get(); }
  const std::string& Tip() const { return TipProperty.get(); }
  const std::string& Icon() const { return IconProperty.get(); }
  const std::string& BG() const { return BGProperty.get(); }
  bool HasSkill() const { return HasSkillProperty.get(); }
  const std::string& SkillName() const { return SkillNameProperty.get(); }
  const std::string& SkillIcon() const { return SkillIconProperty.get(); }
  std::int32_t IsSkillClear() const { return IsSkillClearProperty.get(); }
  bool IsResearch() const { return IsResearchProperty.get(); }
  const std::string& ResearchLevel() const { return ResearchLevelProperty.get(); }

  plat::Ref<POP_ToolTip_View> m_view;
  bool isFirst = true;
  std::string level;
  std::string st;
  std::string rsLv;
  std::string skillName;
  std::string skillIcon;
  std::string bmName;
  bool haveSkill = false;
  std::vector<std::shared_ptr<TipBMPItem>> tipBMPItem;

  void AddListener() {}
  void RemoveListener() {}

  // The item face; a frame that cannot be placed is logged and the tip still shows.
  void Refresh(const plat::ui::Sprite* sprite, const TipInfo* info);
  // The blueprint face; false when the frame cannot be placed (the pop-up then stays hidden).
  bool RefreshBlueMap(const plat::ui::Sprite* sprite, std::string_view description);
  // Reads a "bluemap_" description; any other text changes nothing.
  void InitBlueMapData(std::string_view description);
  // Moves the frame next to the icon: above it when it fits, else below; false
  // without a UI camera or a frame.
  bool GetViewPortPoin(const plat::Vector3& iconWorldPosition, const plat::Vector3& iconSize);
  // Whether the level names one of the seven grade backgrounds.
  static bool IsBGExit(std::string_view levelText);
  // The ship icon of the frame: "IC_chooseShip" when empty, else the name with "_01".
  static std::string Reverse(std::string_view shipIcon);

 private:
  void layoutOnce();
};
