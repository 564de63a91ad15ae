/*
 * Checks the corps against the war's entry conditions each time the panel is about to open and
 * shows the outcome as marks and colours. The view's beforeOpening starts the check, the model
 * writes its bound properties, and the view then fits its line to the text.
 */
#include "strategy/war/SLGStartWar_View.h"

#include <string>
#include <utility>

#include "player/corps/CorpsManager.h"

namespace {

using StartWarText = plat::bind::Property<std::string>;

// One condition's mark, mark tint and label colour; answers whether it is met.
bool showCondition(bool met, StartWarText& mark, StartWarText& tint, StartWarText& label) {
  // The three properties are set together on both outcomes, so a condition that changes between
  // two showings leaves no old mark or colour behind.
  mark.set(met ? SLGStartWar_Model::kMetMark : SLGStartWar_Model::kFailedMark);
  tint.set(met ? SLGStartWar_Model::greenColor : SLGStartWar_Model::redColor);
  label.set(met ? SLGStartWar_Model::defalutLabColor : SLGStartWar_Model::redColor);
  return met;
}

}  // namespace

SLGStartWar_Model::SLGStartWar_Model(plat::Ref<SLGStartWar_View> view) : view_(std::move(view)) {
  registerProperty("corplv", corplvProperty);
  registerProperty("pointColor", pointColorProperty);
  registerProperty("corpLab_color", corpLab_colorProperty);
  registerProperty("corpMember", corpMemberProperty);
  registerProperty("pointMembercolor", pointMembercolorProperty);
  registerProperty("memberLab_color", memberLab_colorProperty);
  registerProperty("crystal", crystalProperty);
  registerProperty("pointCrystal", pointCrystalProperty);
  registerProperty("crystaLab_color", crystaLab_colorProperty);
  registerProperty("startBtn", startBtnProperty);
  registerCommand("ConditionCheck", [this] { ConditionCheck(); });
  registerCommand("SendJoinWar", [this] { SendJoinWar(); });
  registerCommand("Back", [this] { Back(); });
}

void SLGStartWar_Model::ConditionCheck() {
  const Corps* corps = CorpsManager::myCorp.get();
  // Each test looks at the corps pointer before using it, and the limits are inclusive. A corps of
  // level 5 with 24 members and 1000 crystal passes on level and crystal and fails on members
  // alone.
  const bool level = showCondition(corps && corps->level >= kMinLevel, corplvProperty, pointColorProperty, corpLab_colorProperty);
  const bool members = showCondition(corps && corps->memberList.size() >= kMinMembers, corpMemberProperty,
                                     pointMembercolorProperty, memberLab_colorProperty);
  const bool crystal = showCondition(corps && corps->stockCrystal >= kMinCrystal, crystalProperty, pointCrystalProperty,
                                     crystaLab_colorProperty);
  // The results are gathered in variables first: calling showCondition inside this expression
  // would stop at the first failure and leave the later marks unset. In the example above the
  // button turns grey although two conditions are met.
  startBtnProperty.set(level && members && crystal ? redColor : grayColor);
}

void SLGStartWar_Model::Back() {
  if (SLGStartWar_View* view = view_.get()) view->back();
}

void SLGStartWar_View::Awake() {
  model = std::make_shared<SLGStartWar_Model>(plat::Ref<SLGStartWar_View>(this));
  initContext(model);
  findWidgets();
}

void SLGStartWar_View::beforeOpening() {
  // Done before each opening because the corps may have changed since the last one; the model does
  // not follow such changes by itself.
  model->ConditionCheck();
  // The height is taken from the label each time, and a panel without the line sprite skips this
  // step.
  if (plat::ui::Sprite* sprite = line.get()) sprite->height = contentHeight();
}
