/*
 * Runs one campaign star from its number to its choice by the player. The number comes from a
 * numeric object name on waking or from AssignSid, and it leads to the record. BindStarState then
 * wires the floating label, sets inited, which the fading and ring routines need in order to keep
 * running, and subscribes to record refreshes. A refresh for this number updates the score bar,
 * the tags, the lines and the linked stars' rings. A choice updates currentSid and the selection
 * box shared by all stars, then announces the record.
 */
#include "strategy/campaign/StarBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gesture/PanCamera.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/text/Parse.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"
#include "player/Player.h"
#include "strategy/campaign/SceneSwitches.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// One reference shared by all stars, which is how choosing one star can switch off the box of
// another.
plat::Ref<plat::ui::Toggle>& lastSelected() {
  static plat::Ref<plat::ui::Toggle> toggle;
  return toggle;
}

// The first descendant of that name, depth first.
plat::GameObject* findDescendant(const plat::GameObject& root, std::string_view name) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    plat::GameObject* child = root.GetChild(i);
    if (child->name() == name) return child;
    if (plat::GameObject* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}

template <class T>
T* descendantComponent(const plat::GameObject& root, std::string_view name) {
  plat::GameObject* object = findDescendant(root, name);
  return object ? object->GetComponent<T>() : nullptr;
}

// The level bar's own widget carries its alpha.
plat::ui::Widget* barWidget(plat::ui::ProgressBar* bar) {
  return bar ? bar->gameObject().GetComponent<plat::ui::Widget>() : nullptr;
}

// The bar runs from 0 to 1, so a score of 2 gives about 0.67 and a score of 3 fills it.
float scoreShare(const FieldStar& star) { return static_cast<float>(star.score) / 3.0f; }

plat::PanCamera* starMapCamera() { return StarMapBehaviour::starmapCamera.get(); }

}  // namespace

plat::ui::Toggle* StarBehaviour::lastSelect() { return lastSelected().get(); }

void StarBehaviour::lastSelect(plat::ui::Toggle* toggle) {
  // The old box goes off before the new one goes on, so choosing the same star twice still ends
  // with its box on. Passing none just clears the selection.
  if (plat::ui::Toggle* previous = lastSelected().get()) previous->setValue(false);
  lastSelected() = plat::Ref<plat::ui::Toggle>(toggle);
  if (toggle) toggle->setValue(true);
}

void StarBehaviour::Awake() {
  // A star made from the star list is named and numbered after it wakes (AssignSid).
  if (const auto parsed = plat::text::TryParse<std::int16_t>(gameObject().name())) AssignSid(*parsed);
}

// Replaces a number and record taken from the object's name. If the tables are not loaded yet the
// record stays empty, and starContext looks it up again on later calls because named_ is set.
void StarBehaviour::AssignSid(std::int16_t value) {
  sid = value;
  named_ = true;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  _fieldStar = tables ? tables->fieldStarSample.getInstance(sid) : nullptr;
  if (_fieldStar) _fieldStar->initPrevStars();
}

// Returns a reference to the member, which a later refresh replaces; copy the pointer to hold on
// to one particular record.
const std::shared_ptr<FieldStar>& StarBehaviour::starContext() {
  if (!_fieldStar && named_) {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    _fieldStar = tables ? tables->fieldStarSample.getInstance(sid) : nullptr;
  }
  return _fieldStar;
}

void StarBehaviour::Start() {
  // Sized like linkStars so positions match. An empty link, or one without a star component,
  // leaves an empty entry that initLink skips.
  starBehaviours.assign(linkStars.size(), {});
  for (std::size_t i = 0; i < linkStars.size(); ++i) {
    if (plat::GameObject* linked = linkStars[i].get()) {
      starBehaviours[i] = plat::Ref<StarBehaviour>(linked->GetComponent<StarBehaviour>());
    }
  }
}

bool StarBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "BindStarState") return false;
  BindStarState(adapter);
  return true;
}

// Order matters here: the widgets are found first, then filled from the record, and only then does
// the star begin to follow refreshes. Each widget may be missing from the label, so each is tested
// before use.
void StarBehaviour::BindStarState(DUIAdapter& adapter) {
  starState = plat::Ref<DUIAdapter>(adapter);
  if (!named_) {
    plat::log::warning(
        fmt::format("star object \"{}\" is named by no star number: its label stays empty", gameObject().name()));
  }
  plat::GameObject* label = adapter.uiObj.get();
  if (label) {
    starButton = plat::Ref<plat::ui::Button>(label->GetComponent<plat::ui::Button>());
    TagReoccupy = plat::Ref<plat::GameObject>(findDescendant(*label, "TagReoccupy"));
  }
  plat::Transform& place = transform();
  TagCanAttack = ResourcesLoader::loadInstance("StarMapCanAtk", place.position(), place.rotation(),
                                               plat::Ref<plat::GameObject>(gameObject()));
  if (label) {
    toggle = plat::Ref<plat::ui::Toggle>(descendantComponent<plat::ui::Toggle>(*label, "selectBox"));
    starName = plat::Ref<plat::ui::Label>(descendantComponent<plat::ui::Label>(*label, "name"));
    time = plat::Ref<plat::ui::Label>(descendantComponent<plat::ui::Label>(*label, "time"));
    level = plat::Ref<plat::ui::ProgressBar>(descendantComponent<plat::ui::ProgressBar>(*label, "level"));
  }
  // The cooldown text stays hidden until refreshTimeLabelStep finds a running cooldown.
  if (plat::ui::Label* cooldown = time.get()) SetActiveWhenChanged(&cooldown->gameObject(), false);
  if (const std::shared_ptr<FieldStar>& context = starContext()) {
    if (plat::ui::Label* nameLabel = starName.get()) nameLabel->text = plat::ui::Localization::Get(context->name);
    if (plat::ui::ProgressBar* bar = level.get()) bar->setValue(scoreShare(*context));
    showTags(*context);
  }
  if (plat::ui::Button* button = starButton.get()) {
    // The handler holds a Ref instead of a bare this, so a click that finds the star gone does
    // nothing.
    clickConnection_ = button->onClick.connect(
        [self = plat::Ref<StarBehaviour>(this)] { if (StarBehaviour* star = self.get()) star->ClickStar(); });
  }
  inited = true;
  // The player's own record takes over from the table row. Passing it through the refresh handler
  // at once draws the state that was reached before this star began listening.
  if (std::shared_ptr<FieldStar> owned = ownedRecord()) _fieldStar = std::move(owned);
  HandleFieldStarRefresh(_fieldStar);
  refreshListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_fieldStarRefresh, this, &StarBehaviour::HandleFieldStarRefresh));
}

std::shared_ptr<FieldStar> StarBehaviour::ownedRecord() const {
  const Player* player = Player::player.get();
  if (!player) return nullptr;
  // An entry holding a null record counts as not owned, and the search goes on to the second list.
  for (const Player::StarMap* stars : {&player->fieldStars, &player->fieldStars2}) {
    const auto found = stars->find(sid);
    if (found != stars->end() && found->second) return found->second;
  }
  return nullptr;
}

void StarBehaviour::showTags(FieldStar& record) {
  SetActiveWhenChanged(TagReoccupy.get(), record.reoccupy);
  // A passed star never shows the ring, and canAttack is then not asked at all.
  SetActiveWhenChanged(TagCanAttack.get(), !record.isPassed() && record.canAttack());
}

void StarBehaviour::HandleFieldStarRefresh(std::shared_ptr<FieldStar> star) {
  // The message carries one record and reaches the other listening stars too, so each star keeps
  // only the one with its own number.
  if (!star || star->sid != sid) return;
  _fieldStar = std::move(star);
  if (plat::ui::ProgressBar* bar = level.get()) bar->setValue(scoreShare(*_fieldStar));
  initLink();
}

// Works from the player's record, not from the one in the message. Without an owned record it
// returns early and leaves tags and lines as they were.
void StarBehaviour::initLink() {
  const std::shared_ptr<FieldStar> owned = ownedRecord();
  if (!owned) return;
  showTags(*owned);
  drawLinks();
  for (const plat::Ref<StarBehaviour>& linkedRef : starBehaviours) {
    StarBehaviour* linked = linkedRef.get();
    // A linked star has no ring until its own label is bound, so it is passed over until then.
    if (!linked || !linked->TagCanAttack) continue;
    const std::shared_ptr<FieldStar>& context = linked->starContext();
    // The ring of a linked star goes by isPassed alone: a passed one loses it, while an unpassed
    // one, or one without a record, shows it.
    SetActiveWhenChanged(linked->TagCanAttack.get(), !(context && context->isPassed()));
  }
}

void StarBehaviour::drawLinks() {
  plat::GameObject& self = gameObject();
  for (const plat::Ref<plat::GameObject>& linkedRef : linkStars) {
    plat::GameObject* linked = linkedRef.get();
    if (!linked) continue;
    // The line is a child of this star named after the linked star. Finding it by that name lets a
    // repeated refresh move the existing line instead of adding another.
    plat::GameObject* line = self.FindChild(linked->name());
    if (!line || !line->GetComponent<plat::LineRenderer>()) {
      plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance("link", plat::Ref<plat::GameObject>(self));
      line = made.get();
      if (!line) {
        plat::log::warning(fmt::format("star {}: no template \"link\", no line drawn", sid));
        // Gives up on the remaining links too, since they need the same template.
        return;
      }
      line->setName(linked->name());
    }
    plat::LineRenderer* renderer = line->GetComponent<plat::LineRenderer>();
    if (!renderer) renderer = &line->AddComponent<plat::LineRenderer>();
    // The two points must exist before they are set; both are world positions.
    renderer->setPositionCount(2);
    renderer->SetPosition(0, transform().position());
    renderer->SetPosition(1, linked->transform().position());
  }
}

void StarBehaviour::ClickStar() {
  // Sent before currentSid changes. StarMapBehaviour::SelectStar calls selectStar directly, so a
  // choice made that way sends no E_clickStar.
  Messenger::Broadcast(EGameEvent::E_clickStar);
  selectStar();
}

// Restores full alpha by hand because refreshLabelStep leaves the alpha of a selected star alone.
void StarBehaviour::selectStar() {
  currentSid = sid;
  SoundKit::playSound("SE_pve_select");
  lastSelect(toggle.get());
  if (plat::ui::ProgressBar* bar = level.get()) {
    if (plat::ui::Label* nameLabel = starName.get()) nameLabel->setAlpha(1.0f);
    if (plat::ui::Widget* widget = barWidget(bar)) widget->setAlpha(1.0f);
  }
  // The size holds until the next rotateCanAtkStep scales the ring by distance again.
  if (plat::GameObject* ring = TagCanAttack.get()) ring->transform().setLocalScale(plat::Vector3(1.0f, 1.0f, 1.0f));
  if (plat::PanCamera* camera = starMapCamera()) camera->FlyTo(transform().position());
  // Passes a copy of the pointer, so a listener that keeps it still has this record after a
  // refresh. It is null for a star without a row.
  Messenger::Broadcast(EGameEvent::E_SelectStar, std::shared_ptr<FieldStar>(starContext()));
}

void StarBehaviour::OnBecameVisible() {
  Start_refreshLabel();
  if (TagCanAttack && TagCanAttack->activeSelf()) StartRotateCanAtk();
}

void StarBehaviour::OnBecameInvisible() { Stop_refreshLabel(); }

void StarBehaviour::OnDestroy() {
  refreshListener_.reset();
  clickConnection_.reset();
  // Clears the shared selection only if it is this star's box, so destroying one star leaves
  // another's selection alone. The first test keeps two empty references from counting as a match.
  if (lastSelected().get() && lastSelected().get() == toggle.get()) lastSelected() = {};
}

// Only linkStars needs remapping: the copy constructor leaves starBehaviours empty, and Start
// fills it from linkStars.
void StarBehaviour::RemapReferences(const plat::CloneMap& map) {
  for (plat::Ref<plat::GameObject>& linked : linkStars) map.Remap(linked);
}

void StarBehaviour::StartRotateCanAtk() {
  // Stopping first keeps a repeated start from leaving two routines turning the same ring.
  StopRotateCanAtk();
  StartRoutine("rotateCanAtk", rotateCanAtk());
}
void StarBehaviour::StopRotateCanAtk() { StopRoutine("rotateCanAtk"); }
void StarBehaviour::Start_refreshLabel() {
  Stop_refreshLabel();
  StartRoutine("refreshLabel", refreshLabel());
}
void StarBehaviour::Stop_refreshLabel() { StopRoutine("refreshLabel"); }
void StarBehaviour::Start_refreshTimeLabel() {
  Stop_refreshTimeLabel();
  StartRoutine("refreshTimeLabel", refreshTimeLabel());
}
void StarBehaviour::Stop_refreshTimeLabel() { StopRoutine("refreshTimeLabel"); }

// Fades and shrinks the name with camera distance. The distance is capped at 800, so alpha runs
// from 1.0 down to 0.6. At distance 500 it is (2000 - 500) / 2000 = 0.75, and a font size of 30
// becomes 22.5, cut to 22.
void StarBehaviour::refreshLabelStep() {
  plat::PanCamera* camera = starMapCamera();
  plat::ui::Label* nameLabel = starName.get();
  if (!camera || !nameLabel) return;
  const float d = std::clamp(
      std::fabs(plat::Vector3::Distance(camera->transform().position(), transform().position())), 0.0f,
      kLabelFarDistance);
  plat::ui::Toggle* box = toggle.get();
  // The selected star keeps its full font size at any distance.
  if (box && box->value()) {
    nameLabel->fontSize = fontSize;
    return;
  }
  const float alpha = std::fabs(maxDis - d) / maxDis;
  nameLabel->setAlpha(alpha);
  plat::ui::Widget* bar = barWidget(level.get());
  if (bar) bar->setAlpha(alpha);
  nameLabel->fontSize = static_cast<int>(static_cast<float>(fontSize) * (bar ? bar->alpha() : alpha));
}

void StarBehaviour::rotateCanAtkStep() {
  plat::GameObject* ring = TagCanAttack.get();
  if (!ring) return;
  // The two parts turn in opposite directions, by 3 and 4 per step, with steps 0.1 seconds apart.
  if (plat::GameObject* outer = ring->GetChild(0)) outer->transform().Rotate(plat::Vector3(0.0f, 0.0f, kRingTurn));
  if (plat::GameObject* inner = ring->GetChild(1)) inner->transform().Rotate(plat::Vector3(0.0f, 0.0f, kInnerRingTurn));
  plat::PanCamera* camera = starMapCamera();
  if (!camera) return;
  // The ring grows as the camera moves away. At distance 900 the scale is 900 / 600 = 1.5 in the
  // LaiEn campaign and 1.5 * 2.2 = 3.3 otherwise; below 600 and above 1000 it stays constant.
  // Without a map the larger scale applies.
  const float d = std::clamp(
      std::fabs(plat::Vector3::Distance(camera->transform().position(), transform().position())), kRingNear, kRingFar);
  const StarMapBehaviour* map = StarMapBehaviour::instance.get();
  const bool normal = map && map->p == PveType::LaiEn;
  const float scale = normal ? d / kRingNear : d * kEliteRingFactor / kRingNear;
  ring->transform().setLocalScale(plat::Vector3(scale, scale, scale));
}

void StarBehaviour::refreshTimeLabelStep() {
  plat::ui::Label* label = time.get();
  if (!label) return;
  const std::shared_ptr<FieldStar>& context = starContext();
  StarRefreshTimeEvent* cooldown = context ? context->refreshEvent.get() : nullptr;
  // Without a record or a refresh event the label is hidden just as it is after the cooldown ends.
  const bool running = cooldown && !cooldown->isOver();
  SetActiveWhenChanged(&label->gameObject(), running);
  if (running) label->text = Player::getRemainTime(static_cast<std::int32_t>(cooldown->RemainTime()));
}

plat::Routine StarBehaviour::refreshLabel() {
  // Ends, rather than waits, when the camera or the binding is missing; OnBecameVisible starts it
  // afresh.
  while (starMapCamera() && inited) {
    refreshLabelStep();
    co_await plat::WaitForSeconds{kStepSeconds};
  }
}

plat::Routine StarBehaviour::rotateCanAtk() {
  while (inited) {
    rotateCanAtkStep();
    co_await plat::WaitForSeconds{kStepSeconds};
  }
}

plat::Routine StarBehaviour::refreshTimeLabel() {
  // Has no exit of its own and keeps checking after a cooldown ends, so a new one appears without
  // a restart.
  for (;;) {
    refreshTimeLabelStep();
    co_await plat::WaitForSeconds{1.0f};
  }
}
