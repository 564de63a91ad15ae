/*
 * Runs the turning platform and the box openings of a blueprint draw. Swipes and the panel's
 * buttons end in turn(), which sets a target that Update() approaches frame by frame, while
 * Index(value) jumps there at once. A draw event reaches OpenBoxSuccess(count), which hands over
 * to the current box's BoxBehaviour; that later calls back into ShowCardOne() or ShowCardTence().
 * index_ ties these together, picking the box, its light and its card anchor. canExtract is false
 * from an opening until the panel or SetDefauletValue() restores it, and blocks turning meanwhile.
 */
#include "strategy/blueprints/BlueprintBehaviour.h"

#include "platform/anim/Animator.h"
#include "platform/core/CloneMap.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Recognizers.h"
#include "platform/ui/tween/Tweener.h"
#include "strategy/blueprints/BoxBehaviour.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

namespace {

plat::Ref<plat::GameObject> childAt(const plat::GameObject& root, std::string_view path) {
  return plat::Ref<plat::GameObject>(root.FindChild(path));
}

bool isCard(const plat::GameObject& object) {
  return object.name() == BlueprintBehaviour::kSingleCardName || object.name() == BlueprintBehaviour::kCardStackName;
}

}  // namespace

// Takes just the references set with the scene. Subscriptions, the pending delay and the members
// Init() finds start empty in the copy, so two stages do not share a listener or a timer.
BlueprintBehaviour::BlueprintBehaviour(const BlueprintBehaviour& other)
    : MonoSingleton<BlueprintBehaviour>(other),
      blueprint(other.blueprint),
      platfromTran(other.platfromTran),
      card1Trans(other.card1Trans),
      card2Trans(other.card2Trans),
      card3Trans(other.card3Trans) {}

// The list has to match the copy constructor's: a reference copied there but left out here would
// not go through the clone map.
void BlueprintBehaviour::RemapReferences(const plat::CloneMap& map) {
  for (plat::Ref<plat::GameObject>* ref : {&blueprint, &platfromTran, &card1Trans, &card2Trans, &card3Trans}) map.Remap(*ref);
}

bool BlueprintBehaviour::BlueMapIsCurrent() {
  const auto* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::BlueMap;
}

void BlueprintBehaviour::ShowDrawEffect() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->ShowTemporaryEffect(kDrawEffect, kDrawEffectPoint);
}

void BlueprintBehaviour::Init() {
  // The listeners capture this, so their subscriptions are kept and dropped in Release(), which
  // OnDestroy() also runs.
  auto add = [this](EGameEvent event, auto listener) {
    subscriptions_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  add(EGameEvent::E_blueprint_ExtractBoxSuccess,
      Listener<std::int32_t>(this, "box opens", [this](std::int32_t count) { OpenBoxSuccess(count); }));
  add(EGameEvent::E_blueprint_ShowNextExtractBP, Listener<>(this, "next card", [this] { OpenBoxSuccess(); }));
  add(EGameEvent::E_blueprint_ShowExtractBlueprint, Listener<>(this, "card taken", [this] { HideEffect(); }));

  const plat::GameObject& stage = gameObject();
  cardOne = childAt(stage, "CardAncorOne/BlueMapCard_01");
  cardTence = childAt(stage, "CardAncorTen/card_10");
  if (cardOne) ani1 = plat::Ref<plat::Animator>(cardOne->GetComponent<plat::Animator>());
  tween = plat::Ref<plat::ui::Tweener>(stage.GetComponent<plat::ui::Tweener>());
  m_animator.clear();
  for (plat::Animator* animator : stage.GetComponentsInChildren<plat::Animator>()) m_animator.emplace_back(animator);
  cardLight1 = childAt(stage, "base/boxWhite/jar/card_light");
  cardLight2 = childAt(stage, "base/boxviolet/jar1/card_light");
  cardLight3 = childAt(stage, "base/platform/boxRed/jar2/card_light");

  plat::EnsureGesture<plat::SwipeRecognizer>(gameObject(), "OnSwipe");
  for (plat::GameObject* card : {cardOne.get(), cardTence.get()}) {
    if (card) plat::EnsureGesture<plat::TapRecognizer>(*card, "OnClick").sendToSelection = true;
  }
}

void BlueprintBehaviour::Release() { subscriptions_.clear(); }

void BlueprintBehaviour::OnDestroy() {
  Release();
  nextCard_.cancel();
}

bool BlueprintBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<BlueprintBehaviour> table{{"OnSwipe", &BlueprintBehaviour::OnSwipe}};
  return table.Invoke(*this, method, gesture) || MonoSingleton<BlueprintBehaviour>::ReceiveGesture(method, gesture);
}

// Slerp starts from the current rotation each frame, so the turn slows as it nears its target.
// With a deltaTime of 1/60 s and speed 6 the step is 0.1, a tenth of the remaining angle: 120°
// falls to 108°, then 97.2°. It would never quite arrive, hence the snap below kSnapDegrees.
void BlueprintBehaviour::Update() {
  plat::GameObject* platform = platfromTran.get();
  if (!canRotate || !platform) return;
  plat::Transform& t = platform->transform();
  const float step = engine().time().deltaTime() * speed;
  t.setLocalRotation(plat::Quaternion::Slerp(t.localRotation(), target, step));
  // Compared in the parent's space, where the target is: under a turned parent the
  // world rotation never meets it.
  if (plat::Quaternion::Angle(t.localRotation(), target) < kSnapDegrees) {
    t.setLocalRotation(target);
    canRotate = false;
    isTrun = false;
    speed = 0.0f;
  }
}

void BlueprintBehaviour::setPlatformAngle(float degrees) {
  if (plat::GameObject* platform = platfromTran.get()) platform->transform().setLocalRotation(plat::Quaternion::Euler(0.0f, degrees, 0.0f));
}

void BlueprintBehaviour::Index(std::int32_t value) {
  index_ = value;
  if (value < 1 || value > 3) return;
  // A turn under way would carry the platform off the box just set.
  canRotate = false;
  isTrun = false;
  speed = 0.0f;
  setPlatformAngle(kBoxAngles[static_cast<std::size_t>(value - 1)]);
}

// Refused during a turn or a draw, leaving index_ alone. The index changes before the platform is
// looked up, so without a platform the selection still moves. The turn is relative to the current
// rotation: from box 2 at 220°, +120° aims at 340°, near box 3's 339.4°.
void BlueprintBehaviour::turn(std::int32_t nextIndex, float degrees) {
  if (isTrun || !canExtract) return;
  index_ = nextIndex;
  plat::GameObject* platform = platfromTran.get();
  if (!platform) return;
  target = plat::Quaternion::AngleAxis(degrees, plat::Vector3::up) * platform->transform().localRotation();
  speed = kTurnSpeed;
  canRotate = true;
  isTrun = true;
}

// Wraps from box 3 to box 1 with the same +120°, so the platform keeps its direction.
void BlueprintBehaviour::TrunNextBox() { turn(index_ >= 3 ? 1 : index_ + 1, kTurnDegrees); }

void BlueprintBehaviour::TurnPreBox() { turn(index_ <= 1 ? 3 : index_ - 1, -kTurnDegrees); }

void BlueprintBehaviour::OnSwipe(const plat::Gesture& gesture) {
  if (gesture.direction == plat::SwipeDirection::Left) {
    TrunNextBox();
  } else if (gesture.direction == plat::SwipeDirection::Right) {
    TurnPreBox();
  } else {
    return;
  }
  // Sent even when turn() refused; index_ is then unchanged and the listeners get the same box as
  // before.
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowUI, index_);
}

void BlueprintBehaviour::ShowBlueprintBox() {
  plat::GameObject* root = blueprint.get();
  if (!root || root->activeSelf()) return;
  root->SetActive(true);
  canRotate = false;
  // firstIn stays true until the first HideBlueprintBox(), so later showings keep the box and
  // angle left behind.
  if (firstIn) {
    setPlatformAngle(kFirstShowAngle);
    index_ = 2;
  }
  if (plat::ui::Tweener* t = tween.get()) t->PlayForward();
  canShowEffect2 = true;
  // The panel follows the stage here: its E_blueprint_ShowUI listener takes index_ as its own box.
  Messenger::Broadcast(EGameEvent::E_blueprint_ShowUI, index_);
}

// SetDefauletValue() also sets canExtract again, so a stage hidden in the middle of a draw allows
// draws when it returns. canShowEffect2 goes false to silence the delayed steps that check it.
void BlueprintBehaviour::HideBlueprintBox() {
  plat::GameObject* root = blueprint.get();
  if (!root || !root->activeSelf()) return;
  root->SetActive(false);
  canRotate = false;
  firstIn = false;
  SetDefauletValue();
  canShowEffect2 = false;
}

std::vector<plat::Animator*> BlueprintBehaviour::boxAnimators() const {
  std::vector<plat::Animator*> boxes;
  for (const plat::Ref<plat::Animator>& ref : m_animator) {
    plat::Animator* animator = ref.get();
    if (animator && !isCard(animator->gameObject())) boxes.push_back(animator);
  }
  return boxes;
}

// Position i counts in the unfiltered m_animator, so this relies on the box animators coming
// before the cards' in stage order. A position past the end, a lost animator or an object without
// a BoxBehaviour gives null.
BoxBehaviour* BlueprintBehaviour::boxAt(std::size_t i) const {
  plat::Animator* animator = i < m_animator.size() ? m_animator[i].get() : nullptr;
  return animator ? animator->gameObject().GetComponent<BoxBehaviour>() : nullptr;
}

void BlueprintBehaviour::SetDefauletValue() {
  for (plat::Animator* animator : boxAnimators()) {
    animator->Play("IdleBox");
    if (BoxBehaviour* box = animator->gameObject().GetComponent<BoxBehaviour>()) box->StopEffect();
  }
  isTrun = false;
  canExtract = true;
}

void BlueprintBehaviour::DestroyEffect() {
  for (plat::Animator* animator : boxAnimators()) {
    if (BoxBehaviour* box = animator->gameObject().GetComponent<BoxBehaviour>()) box->StopEffect();
  }
}

// Index 0 stands for no box; the draw is then ignored and canExtract stays as it was.
void BlueprintBehaviour::OpenBoxSuccess(std::int32_t count) {
  if (index_ == 0) return;
  extractCount = count;
  canExtract = false;
  if (BoxBehaviour* box = boxAt(static_cast<std::size_t>(index_ - 1))) box->StartEffect(count);
}

void BlueprintBehaviour::OpenBox(std::int32_t count) {
  if (index_ == 0) return;
  const std::size_t i = static_cast<std::size_t>(index_ - 1);
  if (plat::Animator* animator = i < m_animator.size() ? m_animator[i].get() : nullptr) animator->Play("OpenBox");
  SoundKit::playSound("SE_BoxOpen");
  OpenBoxSuccess(count);
}

// hasExtractCount is set to 1 when the box shows its first card, so a draw of ten gets through
// here nine times and a draw of one is turned away at once.
void BlueprintBehaviour::OpenBoxSuccess() {
  if (index_ == 0 || hasExtractCount >= extractCount) return;
  ++hasExtractCount;
  ShowDrawEffect();
  nextCard_.start(kNextCardSeconds, [this] {
    // The checks run when the delay ends, since the player may have left the screen or hidden the
    // stage in that half second.
    if (BlueMapIsCurrent() && canShowEffect2) Messenger::Broadcast(EGameEvent::E_blueprint_ShowExtractBlueprint);
  });
}

plat::GameObject* BlueprintBehaviour::cardLight(std::int32_t box) const {
  switch (box) {
    case 1: return cardLight1.get();
    case 2: return cardLight2.get();
    case 3: return cardLight3.get();
    default: return nullptr;
  }
}

void BlueprintBehaviour::showCard(plat::GameObject* card) {
  if (card) card->SetActive(true);
  if (plat::Animator* animator = ani1.get()) animator->SetTrigger("SetPlay");
  ShowCardEffect();
}

void BlueprintBehaviour::ShowCardOne() { showCard(cardOne.get()); }

void BlueprintBehaviour::ShowCardTence() { showCard(cardTence.get()); }

void BlueprintBehaviour::ShowCardEffect() {
  if (index_ < 1 || index_ > 3) return;
  if (plat::GameObject* light = cardLight(index_)) light->SetActive(true);
  const plat::GameObject* anchors[] = {card1Trans.get(), card2Trans.get(), card3Trans.get()};
  SetCardTrans(anchors[index_ - 1]);
}

// Moves both cards whichever is shown, so the single card and the stack sit at the same anchor.
void BlueprintBehaviour::SetCardTrans(const plat::GameObject* anchor) {
  if (!anchor) return;
  for (plat::GameObject* card : {cardOne.get(), cardTence.get()}) {
    if (!card) continue;
    card->transform().setPosition(anchor->transform().position());
    card->transform().setRotation(anchor->transform().rotation());
  }
}

void BlueprintBehaviour::HideEffect() {
  if (plat::GameObject* light = cardLight(index_)) light->SetActive(false);
}
