// The colony ship's skin: the skin's material on the hull's renderers and its effect
// under "Skin", which models with a "ChangeSkin" holder carry there in attack shape.
#include <fmt/format.h>

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "ui/services/ResourcesLoader.h"

namespace {

plat::GameObject* firstChild(const plat::GameObject* holder) {
  return holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
}

// An index past the last child is ignored, so effects with one child or none need no check by the
// caller.
void showChild(plat::GameObject& parent, std::size_t index, bool on) {
  if (index < parent.childCount()) parent.GetChild(index)->SetActive(on);
}

// The effect keeps its local values under the new parent, and then position and rotation are
// cleared so that it sits exactly on the holder; its scale is not touched.
void moveUnder(plat::GameObject& effect, plat::GameObject& holder) {
  effect.SetParent(&holder, false);
  effect.transform().setLocalPosition(plat::Vector3::zero);
  effect.transform().setLocalRotation(plat::Quaternion::identity);
}

// Detached first, so that the new effect is the holder's first child at once.
void destroyChildren(plat::GameObject* holder) {
  while (holder && holder->childCount() > 0) {
    plat::GameObject& old = *holder->GetChild(holder->childCount() - 1);
    old.SetParent(nullptr, false);
    plat::Destroy(old);
  }
}

}  // namespace

// Needs a station, and changes nothing when the skin can't be found. Sid 0 is replaced by the
// default skin of the station type: type 2 reads row 2001 and takes its defaultSkin.
void ColonizeShipBehaviour::ChangeSkin(std::int16_t sid) {
  if (!colonizeStation) return;
  if (sid == 0) {
    const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
    const auto row = tables ? tables->skinSameple.get(static_cast<std::int16_t>(colonizeStation->type * 1000 + 1))
                            : nullptr;
    if (!row) return;
    sid = row->defaultSkin;
  }
  const std::shared_ptr<Skin> skin = skinOf ? skinOf(sid) : nullptr;
  if (!skin) return;
  if (!skin->path.empty()) {
    // A material that doesn't load leaves the renderers as they are, and the effect is still
    // replaced.
    if (auto loaded = plat::MaterialLibrary::Load(skin->path)) {
      for (const auto& renderer : material) {
        if (plat::Renderer* target = renderer.get()) target->setSharedMaterial(loaded);
      }
    }
  }
  plat::GameObject* holder = m_skin.get();
  destroyChildren(holder);
  // In attack shape the old effect may hang here and not under "Skin", so both holders are
  // emptied, even when the new skin has no effect.
  destroyChildren(gameObject().FindChild("ChangeSkin"));
  if (skin->effectPath.empty() || !holder) return;
  plat::Ref<plat::GameObject> effect = ResourcesLoader::loadInstance(
      skin->effectPath, holder->transform().position(), holder->transform().rotation());
  plat::GameObject* made = effect.get();
  if (!made) {
    plat::log::error(fmt::format("skin effect err,sid: {},path:{}", skin->sid, skin->effectPath));
    return;
  }
  made->SetParent(holder, true);
  // The effect is made under "Skin" first because ChangeHMSkin looks for it there; in attack shape
  // it may move on to "ChangeSkin". The scale is set last so that it holds under either parent.
  ChangeHMSkin();
  made->transform().setLocalScale(plat::Vector3::one);
}

// Arranges the effect for currentstate_, which must already name the new shape. Without a
// "ChangeSkin" child the effect stays where it is, and its child 0 shows in defend shape, child 1
// in attack shape.
void ColonizeShipBehaviour::ChangeHMSkin() {
  plat::GameObject* holder = m_skin.get();
  plat::GameObject* attackHolder = gameObject().FindChild("ChangeSkin");
  const bool attack = currentstate_ == ShipState::Attack;
  if (!attackHolder) {
    plat::GameObject* effect = firstChild(holder);
    if (!effect) return;
    showChild(*effect, 0, !attack);
    showChild(*effect, 1, attack);
    return;
  }
  if (attack) {
    plat::GameObject* effect = firstChild(holder);
    if (!effect) return;
    moveUnder(*effect, *attackHolder);
    effect->SetActive(true);
    // Starts at 1: the first child is left as it is and the others are hidden while the effect is
    // on the attack holder.
    for (std::size_t i = 1; i < effect->childCount(); ++i) effect->GetChild(i)->SetActive(false);
    return;
  }
  plat::GameObject* effect = firstChild(attackHolder);
  if (!effect || !holder) return;
  effect->SetActive(true);
  moveUnder(*effect, *holder);
  // Shows again the children that the attack arrangement hid.
  for (std::size_t i = 0; i < effect->childCount(); ++i) effect->GetChild(i)->SetActive(true);
}

void ColonizeShipBehaviour::CloseSkin() {
  plat::GameObject* attackHolder = gameObject().FindChild("ChangeSkin");
  // The effect hangs under whichever holder the last arrangement chose, so the attack holder is
  // looked at first.
  plat::GameObject* effect = attackHolder && attackHolder->childCount() > 0 ? firstChild(attackHolder)
                                                                             : firstChild(m_skin.get());
  if (effect) effect->SetActive(false);
}
