/*
 * Fills the tooltip's bound properties from an item row or a blueprint description, then places
 * the frame beside the icon. Refresh and RefreshBlueMap both set their texts first, run layoutOnce
 * and finish with GetViewPortPoin, which reads the layout's height. The blueprint path goes
 * through InitBlueMapData, which resets the plain fields, calls the reader shared by all models
 * and copies the result into the properties.
 */
#include "ui/services/tooltip/POP_ToolTip_Model.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/tooltip/POP_ToolTip_View.h"

namespace {

constexpr std::string_view kBluemapPrefix = "bluemap_";
constexpr std::string_view kUnknown = "??";
constexpr std::string_view kGreyLabel = "dcdcdc";

POP_ToolTip_Model::BlueprintReader& blueprintReader() {
  static POP_ToolTip_Model::BlueprintReader reader;
  return reader;
}

std::string localized(std::string_view key) { return plat::ui::Localization::Get(key); }

}  // namespace

void POP_ToolTip_Model::SetBlueprintReader(BlueprintReader reader) { blueprintReader() = std::move(reader); }

POP_ToolTip_Model::POP_ToolTip_Model(POP_ToolTip_View& view) : m_view(view) {
  registerProperty("TipState", TipStateProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("BG", BGProperty);
  registerProperty("HasSkill", HasSkillProperty);
  registerProperty("SkillName", SkillNameProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerCollection("TipropertyList", TipropertyList);
  registerProperty("IsSkillClear", IsSkillClearProperty);
  registerProperty("IsResearch", IsResearchProperty);
  registerProperty("ResearchLevel", ResearchLevelProperty);
  registerProperty("BMName", BMNameProperty);
  registerProperty("BMNameColor", BMNameColorProperty);
}

// Switches the layout widget off and on again during the first refresh only. isFirst is cleared
// even when the view or its layout is missing, so a later refresh does not try again.
void POP_ToolTip_Model::layoutOnce() {
  if (!isFirst) return;
  if (POP_ToolTip_View* view = m_view.get()) {
    if (plat::ui::Widget* layout = view->m_Layout.get()) {
      layout->setEnabled(false);
      layout->setEnabled(true);
    }
  }
  isFirst = false;
}

void POP_ToolTip_Model::Refresh(const plat::ui::Sprite* sprite, const TipInfo* info) {
  IconProperty.set(sprite ? sprite->spriteName() : std::string());
  NameProperty.set(info ? localized(info->name) : std::string());
  TipProperty.set(info ? localized(info->tip) : std::string());
  layoutOnce();
  // Without a sprite the world origin stands in for the icon, so placing is still tried;
  // RefreshBlueMap returns false in that case.
  const plat::Vector3 at = sprite ? sprite->transform().position() : plat::Vector3::zero;
  if (!GetViewPortPoin(at, plat::Vector3::zero)) {
    const plat::ui::UiCamera* camera = plat::ui::UiCamera::current();
    plat::log::info(camera ? camera->gameObject().name() : std::string("no UI camera"));
    plat::log::info(fmt::format("({}, {}, {})", at.x, at.y, at.z));
  }
}

bool POP_ToolTip_Model::RefreshBlueMap(const plat::ui::Sprite* sprite, std::string_view description) {
  // A text without the prefix leaves the previous blueprint's values in place, and the lines below
  // then judge those.
  InitBlueMapData(description);
  IsResearchProperty.set(!ResearchLevel().empty());
  // Judged on the manager's own skill name: the shown one may already hold the
  // placeholder, which would read as a revealed skill when the tip is shown again.
  const bool revealed = !skillName.empty() && skillName != kUnknown;
  IsSkillClearProperty.set(revealed ? 1 : 0);
  if (!revealed) SkillNameProperty.set(std::string(kUnknown) + localized("randomSkill"));
  layoutOnce();
  return sprite && GetViewPortPoin(sprite->transform().position(), plat::Vector3::zero);
}

void POP_ToolTip_Model::InitBlueMapData(std::string_view description) {
  if (!description.starts_with(kBluemapPrefix)) return;
  level.clear();
  rsLv.clear();
  st.clear();
  skillIcon.clear();
  skillName.clear();
  bmName.clear();
  haveSkill = false;
  tipBMPItem.clear();
  TipropertyList.clear();

  BlueprintTipData data;
  // "bluemap_12" hands "12" to the reader. With no reader set, data keeps its defaults: no rows,
  // empty texts, background SK_scienceBG_01 and icon IC_chooseShip.
  if (const BlueprintReader& reader = blueprintReader()) reader(description.substr(kBluemapPrefix.size()), data);
  bmName = std::move(data.name);
  level = std::move(data.level);
  rsLv = std::move(data.researchLevel);
  skillIcon = std::move(data.skillIcon);
  skillName = std::move(data.skillName);
  haveSkill = data.hasSkill;
  st = std::move(data.shipIcon);
  tipBMPItem = std::move(data.items);

  for (const std::shared_ptr<TipBMPItem>& item : tipBMPItem) {
    if (!item) continue;
    if (item->PropertyLableColor() == kGreyLabel && item->PropertyLable() == kUnknown) {
      item->PropertyLable("???");
    } else if (item->PropertyLable() == kUnknown) {
      item->PropertyLable(std::string(kUnknown) + localized("randomProperty"));
    }
    TipropertyList.add(item);
  }
  ResearchLevelProperty.set(rsLv);
  IsResearchProperty.set(!rsLv.empty());
  SkillIconProperty.set(skillIcon);
  SkillNameProperty.set(skillName);
  HasSkillProperty.set(haveSkill);
  // Level "3" gives SK_scienceBG_03, while "9" or a text that is no number falls back to
  // SK_scienceBG_01.
  BGProperty.set(IsBGExit(level) ? "SK_scienceBG_0" + level : std::string("SK_scienceBG_01"));
  // Set after the grade background so that a research level wins over any grade.
  if (!rsLv.empty()) BGProperty.set("SK_scienceBG_08");
  IconProperty.set(Reverse(st));
}

bool POP_ToolTip_Model::GetViewPortPoin(const plat::Vector3& iconWorldPosition, const plat::Vector3&) {
  plat::ui::UiCamera* camera = plat::ui::UiCamera::current();
  POP_ToolTip_View* view = m_view.get();
  plat::ui::Widget* layout = view ? view->m_Layout.get() : nullptr;
  if (!camera || !layout) return false;
  const plat::Vector3 p = camera->WorldToViewportPoint(iconWorldPosition);
  // For a layout 150 units high and an icon at height 0.5, above is 0.5 + 0.107 + 0.2 = 0.807,
  // which fits. At 0.8 it would be 1.107, so the frame goes to 0.8 - 0.107 = 0.693 instead.
  const float above = p.y + y + static_cast<float>(layout->height) / kLayoutScale;
  // x is held between 0.25 and 0.75 to keep the frame off the side edges; z stays the icon's own
  // depth for the conversion back to world space.
  const plat::Vector3 frame{std::clamp(p.x, 0.25f, 0.75f), above <= 1.0f ? above : p.y - y, p.z};
  layout->transform().setPosition(camera->ViewportToWorldPoint(frame));
  return true;
}

bool POP_ToolTip_Model::IsBGExit(std::string_view levelText) {
  // Text that does not parse gives no value and counts as no grade.
  const std::optional<std::int32_t> value = plat::text::TryParse<std::int32_t>(levelText);
  return value && *value >= 1 && *value <= 7;
}

std::string POP_ToolTip_Model::Reverse(std::string_view shipIcon) {
  return shipIcon.empty() ? std::string("IC_chooseShip") : std::string(shipIcon) + "_01";
}
