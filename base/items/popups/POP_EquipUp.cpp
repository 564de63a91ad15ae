/*
 * Shows what strengthening one item changes and costs, and sends the request for it. show copies
 * the arguments into the view, and RefreshPage derives the texts from that item and its next row;
 * the tap commands read the item from the view again. UpgradeEquip changes no level itself: the
 * reply event brings the new item, which replaces the view's and redraws the page, or closes the
 * pop-up at the top level. The listeners live from show to hide.
 */
#include "base/items/popups/POP_EquipUp.h"

#include <cmath>

#include "base/items/EquipStorageManager.h"
#include "base/items/popups/PopupArgs.h"
#include "base/speedup/HourglassList.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UIArgs.h"

namespace {

using plat::ui::Localization;

constexpr const char* kMax = "MAX";

}  // namespace

EquipUP_Model::EquipUP_Model(plat::Ref<POP_EquipUp> view) : m_view(std::move(view)) {
  registerProperty("IsMax", IsMaxProperty);
  registerCommand("UpgradeEquip", [this] { UpgradeEquip(); });
  registerCommand("GetMaterial", [this] { GetMaterial(); });
  registerCommand("NeedCrystalBtn", [this] { NeedCrystalBtn(); });
  registerCommand("CloseDetail", [this] { CloseDetail(); });
}

bool EquipUP_Model::isClick() const {
  // Without a storage manager nothing counts as waiting; UpgradeEquip then stops at its own null
  // check.
  EquipStorageManager* storage = EquipStorageManager::Find();
  return storage && storage->StrengthenPending();
}

// From 0.25 to 0.5 the rise is 25.0 and reads "25"; from 0.125 to 0.25 it reads "12.5".
std::string EquipUP_Model::RiseText(float from, float to) {
  const float rise = (to - from) * 100.0f;
  std::string text = plat::text::toText(rise, "0.0");
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

void EquipUP_Model::RefreshUnLockList(const Equipment& r, const Equipment* n) {
  RefreshReward(r, ": +");
  // When building the text throws ConfigTextError, the description keeps its former value, though
  // RefreshReward has already run.
  try {
    if (static_cast<EquipAtrType>(r.type) == EquipAtrType::Armor_Add) {
      std::string text;
      if (!n) {
        text = DefenceText(r);
      } else {
        // The three armor values are joined from index 2 down to 0 with slashes, each followed by
        // its own rise: 0.25, 0.5 and 0.75 appear as 75, 50 and 25 percent.
        const auto now = r.SubStringArmorAddValue();
        const auto next = n->SubStringArmorAddValue();
        text = plat::text::Format("{0}%[3f9f4b]+{1}%[-]", now[2] * 100.0f, RiseText(now[2], next[2]));
        for (int i = 1; i >= 0; --i) {
          text = plat::text::Format("{0}/{1}%[3f9f4b]+{2}%[-]", text, now[i] * 100.0f, RiseText(now[i], next[i]));
        }
      }
      DescribeNameProperty.set(plat::text::Format("{0}: {1}", Localization::Get("DefenseAttributes"), text));
    } else if (!n) {
      DescribeNameProperty.set(DescribeLine(r));
    } else {
      // The current row alone decides the form: addValue 50 with percent 0 is flat, so a next
      // addValue of 60 shows a rise of 10. Otherwise the difference of the two percents is shown.
      const bool flat = r.addValue > r.percent;
      const std::string rise = flat ? plat::text::toText(n->addValue - r.addValue)
                                    : plat::text::Format("{0:P1}", n->percent - r.percent);
      DescribeNameProperty.set(
          plat::text::Format("{0}: +{1}[3f9f4b]+{2}[-]", Localization::Get(r.tips2), HeadlineValue(r), rise));
    }
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
  }
}

void EquipUP_Model::RefreshPage(const std::shared_ptr<Equipment>& item) {
  if (!item) return;
  std::shared_ptr<const Equipment> next = item->m_nextEquip();
  RefreshUnLockList(*item, next.get());
  IsMaxProperty.set(item->IsMax());
  // Without a next row there are no needs to read, so both values show the top mark and the
  // upgrade is disabled.
  if (!next) {
    CrystalValueProperty.set(kMax);
    MaterialValueProperty.set(kMax);
    UpgradableProperty.set(false);
    return;
  }
  // The needs of a strengthen stand on the row it leads to, not on the item's present row.
  RefreshNeedList(*next);
}

void EquipUP_Model::UpgradeEquip() {
  if (isClick() || !Upgradable() || !m_view || !m_view->m_equipment) return;
  POP_EquipUp& view = *m_view;
  try {
    if (!view.m_equipment->CheckUpgrade()) return;
  } catch (const ConfigTextError& e) {
    // A check that cannot read its configured text counts as a refusal, and nothing is sent.
    plat::log::warning(e.what());
    return;
  }
  EquipStorageManager* storage = EquipStorageManager::Find();
  if (!storage || !storage->SendStrengthEquip(static_cast<std::uint8_t>(view.func), view.shipStationId,
                                              view.m_equipment->UID, static_cast<std::uint8_t>(view.pos))) {
    return;
  }
  // Reached only when SendStrengthEquip returned true, so a refused request plays no effect.
  PlayFinishNowEffect(view.upBtnTrans);
}

void EquipUP_Model::GetMaterial() {
  if (!m_view || !m_view->m_equipment) return;
  std::shared_ptr<const Equipment> next = m_view->m_equipment->m_nextEquip();
  // The pop-up stays open unless ShowMaterialWays reports success; at the top level there is no
  // next row and the tap does nothing.
  if (next && ShowMaterialWays(*next)) CloseDetail();
}

void EquipUP_Model::NeedCrystalBtn() {
  if (!m_view || !m_view->m_equipment) return;
  if (std::shared_ptr<const Equipment> next = m_view->m_equipment->m_nextEquip()) OfferCrystal(*next);
}

void EquipUP_Model::CloseDetail() {
  if (m_view) m_view->ExitPage();
}

void EquipUP_Model::AddListener() {
  // Clearing first keeps a second show without a hide from handling each event twice.
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using Item = std::shared_ptr<Equipment>;
  on(EGameEvent::E_EQUIP_STRENGTH_RSP,
     Listener<std::int32_t, std::int8_t, Item>(this, "Strengthened", [this](std::int32_t uid, std::int8_t, const Item& item) {
       // A reply for another item's uid must not replace the one on show.
       if (!m_view || !m_view->m_equipment || m_view->m_equipment->UID != uid) return;
       if (!item || item->IsMax()) {
         CloseDetail();
         return;
       }
       // Stored before the redraw, so that the next tap checks and sends the new level's item.
       m_view->m_equipment = item;
       RefreshPage(item);
     }));
  // The crystal balance bears on the needs shown, so the same item is drawn again.
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "Crystal", [this](std::int32_t) {
       if (m_view) RefreshPage(m_view->m_equipment);
     }));
}

void POP_EquipUp::Awake() {
  upBtnTrans = plat::Ref<plat::GameObject>(gameObject().FindChild("UpgradePanel/NotMax/UpgradeButton"));
  m_model = std::make_shared<EquipUP_Model>(plat::Ref<POP_EquipUp>(this));
  initContext(m_model);
}

void POP_EquipUp::show(const Corvane::UI::UIArgs& args) {
  m_model->AddListener();
  const auto* item = Corvane::UI::ArgAt<std::shared_ptr<Equipment>>(args, 0);
  // Without an item argument this is null: RefreshPage leaves the page as it was and the upgrade,
  // material and crystal commands return at once.
  m_equipment = item ? *item : nullptr;
  const std::int32_t kind = IntArgAt(args, 1).value_or(0);
  if (kind == 1) func = EquipStrengthFunc::PACKAGE;
  if (kind == 2) func = EquipStrengthFunc::COLONIZE;
  pos = IntArgAt(args, 2).value_or(0);
  shipStationId = IntArgAt(args, 3).value_or(0);
  m_model->RefreshPage(m_equipment);
  UIInterface::show({});
}

void POP_EquipUp::hide() {
  m_model->RemoveListener();
  UIInterface::hide();
}

