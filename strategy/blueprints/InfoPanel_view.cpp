/*
 * Drives the blueprint info panel: grade buttons, attribute rows and skill rows for the ship type
 * of the current blueprint. Showing the view builds the fixed rows once, subscribes the model to
 * its events and refreshes it at the blueprint's own grade; a grade event repeats the refresh for
 * another grade. Each refresh starts with the level list, because that sets the grade, the ship
 * and the candidate rows which the attribute and skill lists then read. Hiding or destroying the
 * view drops the subscriptions.
 */
#include "strategy/blueprints/InfoPanel_view.h"

#include <algorithm>
#include <string>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/core/ChildComponent.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"

namespace {

// Returns a reference into the row, so the row must outlive it. Key 16 and any key not listed give
// the attack speed.
const std::string& rangeOf(const Blueprint& row, std::int16_t key) {
  switch (key) {
    case 11: return row.attack;
    case 12: return row.life;
    case 13: return row.speed;
    case 15: return row.attackDistanceRange;
    default: return row.attackSpeed;
  }
}

std::vector<std::int32_t> skillIds(const Blueprint& row) {
  std::vector<std::int32_t> ids;
  for (const std::string& piece : plat::text::Split(row.weaponEffects, U',')) {
    // An unreadable piece becomes 0 instead of being dropped, so "5,x,7" gives 5, 0, 7 and still
    // counts as three skills.
    ids.push_back(plat::text::TryParse<std::int32_t>(piece).value_or(0));
  }
  return ids;
}

}  // namespace

InfoPanel_Model::InfoPanel_Model(plat::Ref<InfoPanel_view> view) : m_view(std::move(view)) {
  registerCollection("PropertyInfoList", PropertyInfoList);
  registerCollection("SkillInfoList", SkillInfoList);
  registerCollection("LevelList", LevelList);
  registerProperty("NotHasSkill", NotHasSkillProperty);
  registerCommand("CloseInfoPanel", [this] { CloseInfoPanel(); });
}

// Must run once before the first refresh: the property methods fill existing rows by index and add
// none.
void InfoPanel_Model::InitInfoList() {
  for (std::size_t i = 0; i < std::size(kShownKeys); ++i) PropertyInfoList.add(std::make_shared<InfoItem>());
  for (std::int32_t grade = 1; grade <= kGrades; ++grade) {
    auto button = std::make_shared<BlueprintLevelItem>();
    button->Index(grade);
    LevelList.add(button);
  }
}

void InfoPanel_Model::RefreshInfoPanel(std::int32_t grade) {
  RefreshLevelList(grade);
  RefreshPropertyList();
  RefreshSkillList();
}

// Updates only the grade selection and the data behind it; the attribute and skill rows keep their
// content.
void InfoPanel_Model::RefreshShopInfoPanel(const std::shared_ptr<Blueprint>& blueprint) {
  if (blueprint) RefreshLevelList(blueprint->level);
}

void InfoPanel_Model::RefreshLevelList(std::int32_t grade) {
  // Stored even without data, so the other refreshes see the new grade; the rest of the state then
  // stays unchanged.
  selectLevel = grade;
  if (!data) return;
  selectBlueprintSid = data->sid;
  // Type 0 means not worked out yet. It has to be filled in before the ship is looked up by it.
  if (data->type == 0) data->GetTypeAndLevel();
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  ship = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(data->type)) : nullptr;
  // Emptied even when no manager or ship is found, so rows of an earlier ship type cannot be
  // matched by grade.
  blueprintList.clear();
  if (BlueMapManager* manager = BlueMapManager::Find(); manager && ship) {
    for (const auto& row : manager->AllBlueMap()) {
      if (static_cast<std::int8_t>(row->shipType) == ship->type) blueprintList.push_back(row);
    }
  }
  for (const auto& button : LevelList.items()) button->IsSelectProperty.set(button->Index() == grade);
}

std::shared_ptr<Blueprint> InfoPanel_Model::rowOfGrade(std::int32_t grade) const {
  auto it = std::find_if(blueprintList.begin(), blueprintList.end(), [grade](const auto& row) { return row->level == grade; });
  return it == blueprintList.end() ? nullptr : *it;
}

// True only when the selected grade, the blueprint and selectShipData agree on the level. It also
// proves both pointers non-null, which its callers rely on.
bool InfoPanel_Model::onOwnGrade() const {
  return data && selectShipData && selectLevel == data->level && selectLevel == selectShipData->level;
}

void InfoPanel_Model::RefreshPropertyList() {
  if (selectLevel == 0 || !data || !selectShipData) return;
  const auto row = rowOfGrade(selectLevel);
  if (!row) return;
  // Carried attributes are known only for the blueprint's own grade; for another grade the rows
  // show plain ranges without highlight.
  if (onOwnGrade() && !selectShipData->property.empty()) {
    SortPropertyInfoList(*row);
    return;
  }
  for (std::size_t i = 0; i < std::size(kShownKeys); ++i) {
    PropertyInfoList.at(i)->SetInfo(kShownKeys[i], ship.get(), rangeOf(*row, kShownKeys[i]), false);
  }
}

// Puts carried attributes first, each group in kShownKeys order. With two carried, they take slots
// 0 and 1 and the others start at slot 2. Every key lands in exactly one group, so the slots match
// the rows made by InitInfoList.
void InfoPanel_Model::SortPropertyInfoList(const Blueprint& row) {
  std::vector<std::int16_t> present, absent;
  for (std::int16_t key : kShownKeys) (data->property.contains(key) ? present : absent).push_back(key);
  std::size_t slot = 0;
  for (std::int16_t key : present) PropertyInfoList.at(slot++)->SetInfo(key, ship.get(), rangeOf(row, key), true);
  for (std::int16_t key : absent) PropertyInfoList.at(slot++)->SetInfo(key, ship.get(), rangeOf(row, key), false);
}

void InfoPanel_Model::RefreshSkillList() {
  // Cleared before the early returns, so no skills of the previous selection remain when there is
  // nothing to show.
  SkillInfoList.clear();
  if (selectLevel == 0 || !data) return;
  if (onOwnGrade() && selectShipData->weaponSid != 0) {
    if (const auto own = rowOfGrade(data->level)) addSkills(*own, selectShipData->weaponSid);
    return;
  }
  if (const auto row = rowOfGrade(selectLevel)) addSkills(*row, 0);
}

// The row's skills, the highlighted one first; one piece or none: no skill.
void InfoPanel_Model::addSkills(const Blueprint& row, std::int32_t highlighted) {
  const std::vector<std::int32_t> ids = skillIds(row);
  NotHasSkillProperty.set(ids.size() <= 1);
  if (ids.size() <= 1) return;
  std::size_t first = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // With ids 3, 7, 9 and 7 highlighted, first is 1 and the order becomes 7, 3, 9. If the
    // highlighted id is not in the row, first stays 0 and the order is unchanged, with no item
    // highlighted.
    if (highlighted != 0 && ids[i] == highlighted) first = i;
  }
  auto add = [this, highlighted](std::int32_t id) {
    auto item = std::make_shared<InfoItem>();
    item->SetSkillInfo(id, highlighted != 0 && id == highlighted);
    SkillInfoList.add(item);
  };
  if (highlighted != 0) add(ids[first]);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Skips by position, not by id, so a repeated id is still listed.
    if (highlighted == 0 || i != first) add(ids[i]);
  }
}

void InfoPanel_Model::CloseInfoPanel() {
  if (InfoPanel_view* view = m_view.get()) view->HideMySelf();
}

void InfoPanel_Model::AddListener() {
  // Makes a repeated call harmless: the old subscriptions go first, so one event does not refresh
  // the panel twice.
  RemoveListener();
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_blueprint_ShowBlueprintInfo,
      Listener<std::int32_t>(this, "info grade", [this](std::int32_t grade) { RefreshInfoPanel(grade); })));
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ShowBlueMapShopInfo,
      Listener<std::shared_ptr<Blueprint>>(this, "info shop",
                                           [this](const std::shared_ptr<Blueprint>& bp) { RefreshShopInfoPanel(bp); })));
}

void InfoPanel_Model::RemoveListener() { subscriptions_.clear(); }

void InfoPanel_view::Awake() {
  scrollView = plat::Ref<plat::ui::ScrollView>(
      plat::FindChildComponent<plat::ui::ScrollView>(gameObject(), "Context/IfonContext/Skill/List"));
  if (plat::ui::ScrollView* scroll = scrollView.get()) {
    dragStarted_ = scroll->onDragStarted.connect([this] { DragStart(); });
    dragFinished_ = scroll->onDragFinished.connect([this] { DragFinished(); });
  }
  m_model = std::make_shared<InfoPanel_Model>(plat::Ref<InfoPanel_view>(this));
  initContext(m_model);
}

void InfoPanel_view::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

// Remembers where the drag began, as the point DragFinished springs back to.
void InfoPanel_view::DragStart() {
  if (plat::ui::ScrollView* scroll = scrollView.get()) dragPos = scroll->gameObject().transform().localPosition();
}

void InfoPanel_view::DragFinished() {
  plat::ui::ScrollView* scroll = scrollView.get();
  if (!scroll || scroll->dragEffect != plat::ui::DragEffect::MomentumAndSpring) return;
  // Content that overflows a vertically movable view keeps its scrolled position; otherwise the
  // list is pulled back to where the drag started.
  if (scroll->canMoveVertically() && !scroll->contentFits()) return;
  plat::ui::Panel* clip = scroll->panel();
  plat::ui::SpringPanel::Begin(clip ? clip->gameObject() : scroll->gameObject(), dragPos, kSpringStrength);
}

void InfoPanel_view::hide() {
  // The result is ignored: the base hide runs either way.
  CanHide();
  UISubInterface::hide();
}

// Needs the model made in Awake. Without data the grade is 0, which leaves the attribute rows
// untouched and the skill list empty.
void InfoPanel_view::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  if (m_model->LevelList.size() == 0) m_model->InitInfoList();
  m_model->AddListener();
  m_model->RefreshInfoPanel(m_model->data ? m_model->data->level : 0);
}

void InfoPanel_view::HideMySelf() {
  // Listeners are dropped only when CanHide agrees, mirroring the CanShow check before they are
  // added.
  if (CanHide()) m_model->RemoveListener();
}
