/*
 * Scrolls a clicked list item to the centre and sizes items by how near the centre they are. Both
 * components cache the panel's centre and listen to the scroll view and the CenterOnChild above
 * them, and both send clicks through CenterListOn. UICenterOnClickCustom recomputes scale and
 * alpha in Update while the list moves; UICenterOnClickScale switches between two sizes when an
 * event arrives.
 */
#include "ui/services/widgets/CenterOnClick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/SpringPanel.h"
#include "ui/services/binding/PlexoUtils.h"

namespace {

plat::Vector3 centreOf(const plat::ui::Panel& panel) {
  const auto corners = panel.worldCorners();
  // The midpoint of two opposite corners: (0, 0) and (4, 2) give (2, 1).
  return (corners[0] + corners[2]) * 0.5f;
}

plat::ui::ScrollView* scrollViewOf(plat::ui::Panel* panel) {
  return panel ? panel->gameObject().GetComponentIfAny<plat::ui::ScrollView>() : nullptr;
}

bool isZero(const plat::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void CenterListOn(plat::GameObject& item, plat::ui::CenterOnChild* center, plat::ui::Panel* panel,
                  plat::ui::ScrollView* scrollView) {
  // A CenterOnChild decides alone: when it is disabled the click does nothing, and the spring
  // below is not used instead.
  if (center) {
    if (center->enabled()) center->CenterOn(item);
    return;
  }
  if (!panel || !panel->clips()) return;
  plat::Transform& panelTransform = panel->transform();
  // The target is the item's panel-local position negated: an item at (120, 0) sends the panel to
  // (-120, 0). An axis the scroll view cannot move keeps the panel's present coordinate.
  plat::Vector3 offset = panelTransform.InverseTransformPoint(item.transform().position()) * -1.0f;
  if (scrollView && !scrollView->canMoveHorizontally()) offset.x = panelTransform.localPosition().x;
  if (scrollView && !scrollView->canMoveVertically()) offset.y = panelTransform.localPosition().y;
  plat::ui::SpringPanel::Begin(panel->gameObject(), offset, UICenterOnClickCustom::kSpringStrength);
}

// Copies the settings only. The connected callbacks capture this, and the cached lists point at
// the other object's children, so a copy has to build its own in Init.
UICenterOnClickCustom::UICenterOnClickCustom(const UICenterOnClickCustom& other)
    : plat::Behaviour(other),
      IsScale(other.IsScale),
      IsAlpha(other.IsAlpha),
      unitLength(other.unitLength),
      scaleOffset(other.scaleOffset),
      alphaOffset(other.alphaOffset),
      minRatio(other.minRatio),
      intervalRatio(other.intervalRatio),
      intervalOffset(other.intervalOffset),
      IgnoreTransform(other.IgnoreTransform) {}

void UICenterOnClickCustom::Awake() { root = gameObject(); }

void UICenterOnClickCustom::Update() {
  // Init is tried again on each update until a panel is found above the object.
  if (!panel) Init();
  if (isMoving) CheckScale();
}

void UICenterOnClickCustom::Init() {
  plat::ui::Panel* found = plat::ui::Panel::Find(gameObject());
  if (!found) return;
  panel = found;
  if (plat::ui::ScrollView* view = scrollViewOf(found)) {
    sv = view;
    // A drag or a centring starts the per-frame scaling, and the matching stop event ends it
    // through OnStopMoved.
    dragStarted_ = view->onDragStarted.connect([this] { isMoving = true; });
    stoppedMoving_ = view->onStoppedMoving.connect([this] { OnStopMoved(); });
  }
  if (auto* onChild = PlexoUtils::GetComponentInParents<plat::ui::CenterOnChild>(&gameObject())) {
    center = onChild;
    centering_ = onChild->onCenter.connect([this](plat::GameObject&) { isMoving = true; });
    centred_ = onChild->onFinished.connect([this] { OnStopMoved(); });
  }
  panelCenter = centreOf(*found);
  // The children's places must be recorded before CheckScale, which may shift them.
  CacheAll();
  CheckScale();
  // Carries out a click that SetClick had to put off because no panel was known yet.
  if (isInitSelect) {
    isInitSelect = false;
    SetClick();
  }
}

void UICenterOnClickCustom::CacheAll() {
  if (!allTransform.empty()) return;
  plat::GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    plat::GameObject* child = self.GetChild(i);
    if (!child || child == IgnoreTransform.get()) continue;
    // allTransform and allOriginPos grow together, since CheckScale uses one index for both.
    // IgnoreTransform enters neither, so it is never shifted or faded on its own.
    allTransform.emplace_back(child);
    allOriginPos.push_back(child->transform().localPosition());
    if (auto* label = child->GetComponentIfAny<plat::ui::Label>()) {
      // A child with both a label and a sprite is listed as a label only.
      allLabel.emplace_back(label);
    } else if (auto* sprite = child->GetComponentIfAny<plat::ui::Sprite>()) {
      allSprite.emplace_back(sprite);
    }
  }
}

void UICenterOnClickCustom::OnStopMoved() {
  isMoving = false;
  // One last pass after the movement, as Update no longer calls CheckScale once isMoving is false.
  CheckScale();
}

void UICenterOnClickCustom::CheckScale() {
  plat::GameObject* self = root.get();
  if (!self || !self->activeInHierarchy() || !panel) return;
  const plat::Vector3 d = panelCenter - self->transform().position();
  const float dot = plat::Vector3::Dot(d, intervalOffset);
  // Uses the squared distance, so the effect grows faster further out. With a squared distance of
  // 50 and unitLength 10000 the ratio is 0.5; a scaleOffset of 0.4 then gives scale 0.8, unless
  // minRatio is larger. unitLength must not be zero.
  ratio = d.sqrMagnitude() * 100.0f / unitLength;
  scale = std::max(plat::Mathf::Clamp01(1.0f - ratio * scaleOffset), minRatio);
  alpha = std::max(plat::Mathf::Clamp01(1.0f - ratio * alphaOffset), minRatio);
  if (IsScale) {
    self->transform().setLocalScale(plat::Vector3{scale, scale, scale});
    if (!isZero(intervalOffset)) {
      const float side = dot > 0.0f ? 1.0f : -1.0f;
      for (std::size_t i = 0; i < allTransform.size(); ++i) {
        plat::GameObject* child = allTransform[i].get();
        if (!child) continue;
        // With intervalOffset (10, 0, 0), scale 0.8, intervalRatio 0.9 and side 1, the child moves
        // 2 units from its recorded place. Starting from that place each time keeps the shifts
        // from adding up.
        const plat::Vector3 spread = scale > intervalRatio ? plat::Vector3::zero : intervalOffset * (side * (1.0f - scale));
        child->transform().setLocalPosition(allOriginPos[i] + spread);
      }
    }
  }
  if (IsAlpha) {
    for (const auto& label : allLabel) {
      if (label) label->setAlpha(alpha);
    }
    for (const auto& sprite : allSprite) {
      if (sprite) sprite->setAlpha(alpha);
    }
  }
}

void UICenterOnClickCustom::SetClick() {
  // Before Init has found a panel the click is only remembered.
  if (!panel) {
    isInitSelect = true;
    return;
  }
  CenterListOn(gameObject(), center.get(), panel.get(), sv.get());
}

void UICenterOnClickCustom::OnUiClick() { SetClick(); }

UICenterOnClickScale::UICenterOnClickScale(const UICenterOnClickScale& other)
    : plat::Behaviour(other), scale(other.scale) {}

void UICenterOnClickScale::Awake() {
  plat::ui::Panel* found = plat::ui::Panel::Find(gameObject());
  // The search runs once here; without a panel nothing is connected and root stays unset, so
  // CheckScale returns early.
  if (!found) return;
  panel = found;
  root = gameObject();
  if (auto* onChild = PlexoUtils::GetComponentInParents<plat::ui::CenterOnChild>(&gameObject())) {
    center = onChild;
    centering_ = onChild->onCenter.connect([this](plat::GameObject& centred) { Reset(&centred); });
    centred_ = onChild->onFinished.connect([this] { CheckScale(); });
  }
  if (plat::ui::ScrollView* view = scrollViewOf(found)) {
    sv = view;
    dragStarted_ = view->onDragStarted.connect([this] { Reset(nullptr); });
    stoppedMoving_ = view->onStoppedMoving.connect([this] { CheckScale(); });
  }
  panelCenter = centreOf(*found);
}

void UICenterOnClickScale::Reset(plat::GameObject* centred) {
  // Every item hears the same centring event, and only the one named in it takes the larger scale.
  // A drag passes null, which sets the item back to 1.
  const float s = centred == &gameObject() ? scale : 1.0f;
  transform().setLocalScale(plat::Vector3{s, s, s});
}

void UICenterOnClickScale::CheckScale() {
  plat::GameObject* self = root.get();
  if (!self || !self->activeInHierarchy() || !panel) return;
  // Judges by position when movement ends, comparing squared lengths to avoid a square root.
  const float s = (panelCenter - self->transform().position()).sqrMagnitude() <= kCentredSqrDistance ? scale : 1.0f;
  self->transform().setLocalScale(plat::Vector3{s, s, s});
}

void UICenterOnClickScale::SetClick() {
  // Looks for the scroll view again when Awake found none; a null panel gives null here, and
  // CenterListOn accepts that.
  if (!sv) sv = scrollViewOf(panel.get());
  CenterListOn(gameObject(), center.get(), panel.get(), sv.get());
}

void UICenterOnClickScale::OnUiClick() { SetClick(); }
