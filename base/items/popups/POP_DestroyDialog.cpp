/*
 * Lists what the player gets back for giving up a turret, guard, equipment item or colonize
 * station, and sends the request on confirmation. RefreshPage stores the kind and uid that
 * SendDecompose later uses, so it must run first. The returns of the first three kinds come from
 * table rows found by sid, while a station is looked up among the player's own by uid. Both
 * commands end by closing the dialog through the view's ExitPage.
 */
#include "base/items/popups/POP_DestroyDialog.h"

#include <fmt/format.h>

#include "base/guards/GuardManager.h"
#include "base/items/EquipManager.h"
#include "base/items/popups/PopupArgs.h"
#include "base/turrets/TurretManager.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"

POP_DestroyDialog_Model::POP_DestroyDialog_Model(plat::Ref<POP_DestroyDialog> view) : m_view(std::move(view)) {
  registerProperty("Tips", TipsProperty);
  registerCollection("DecomposeReturnList", DecomposeReturnList);
  registerCommand("SendDecompose", [this] { SendDecompose(); });
  registerCommand("CloseDecomposePanel", [this] { CloseDecomposePanel(); });
}

void POP_DestroyDialog_Model::add(std::int32_t kind, std::int64_t amount, std::shared_ptr<const Props> material) {
  DecomposeReturnList.add(std::make_shared<DecomposeReturnGoods>(kind, amount, std::move(material)));
}

bool POP_DestroyDialog_Model::equipReturns(std::int16_t sid) {
  auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<const Equipment> row = tables ? tables->equipmentSample.get(sid) : nullptr;
  if (!row) return false;
  // Reading the return texts can throw ConfigTextError. Lines added before the throw stay in the
  // list, so a bad material text still leaves the crystal line.
  try {
    add(DecomposeReturnGoods::Type_Crystal, row->GetReturnCrystal());
    if (!row->returnGoods.empty()) {
      const auto counts = row->GetReturnMaterialNum(row->returnGoods);
      const auto materials = row->GetReturnMaterials(row->returnGoods);
      // Counts and materials pair up by index and the shorter list sets the end: three materials
      // with two counts give at most two lines. A null material is skipped without shifting the
      // pairs after it.
      for (std::size_t i = 0; i < materials.size() && i < counts.size(); ++i) {
        if (materials[i]) add(DecomposeReturnGoods::Type_Material, counts[i], materials[i]);
      }
    }
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
  }
  // Outside the try block, so experience is listed even when the return texts could not be read.
  add(DecomposeReturnGoods::Type_Exp, row->totalexp);
  return true;
}

void POP_DestroyDialog_Model::RefreshPage(std::int32_t kind, std::int16_t sid, std::int32_t uid) {
  using plat::ui::Localization;
  DecomposeReturnList.clear();
  // Stored before any lookup, so the command knows its target even if no row is found and the list
  // stays empty.
  m_type = kind;
  m_Uid = uid;
  auto tables = SampleFactoryComponent::Tables();
  switch (kind) {
    case Type_Turret:
    case Type_Guard: {
      TipsProperty.set(Localization::Get(kind == Type_Turret ? "Deompose_Turret_Tips" : "Deompose_Guard_Tips"));
      // Turret and guard rows have different types; the optional pair brings both to the same two
      // lines below and stays empty if the row is missing.
      std::optional<std::pair<std::int32_t, std::int32_t>> returns;  // crystal, experience
      if (kind == Type_Turret) {
        if (auto fort = tables ? tables->fortSample.get(sid) : nullptr) returns.emplace(fort->destroyCrystal, fort->totalexp);
      } else if (auto guard = tables ? tables->guardSatelliteSample.get(sid) : nullptr) {
        returns.emplace(guard->destroyCrystal, guard->totalexp);
      }
      if (!returns) return;
      add(DecomposeReturnGoods::Type_Crystal, returns->first);
      add(DecomposeReturnGoods::Type_Exp, returns->second);
      return;
    }
    case Type_Equip:
      TipsProperty.set(Localization::Get("Deompose_Equip_Tips"));
      equipReturns(sid);
      return;
    case Type_ColonizeShip: {
      TipsProperty.set(Localization::Get("Deompose_Coloizeship_Tips"));
      // Uses the uid rather than the sid, because the amounts are asked of the player's own
      // station.
      auto station = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
      if (!station) return;
      add(DecomposeReturnGoods::Type_Crystal, station->GetDestroyCrystal());
      add(DecomposeReturnGoods::Type_Metal, station->GetDestroyMetal());
      add(DecomposeReturnGoods::Type_Exp, station->totalexp);
      return;
    }
    default:
      return;
  }
}

void POP_DestroyDialog_Model::SendDecompose() {
  switch (m_type) {
    case Type_Turret:
      // Without its manager nothing is sent, yet the dialog still closes.
      if (TurretManager* turrets = TurretManager::Find()) turrets->SendSell(m_Uid);
      break;
    case Type_Guard:
      if (GuardManager* guards = GuardManager::Find()) guards->SendSell(m_Uid);
      break;
    case Type_Equip:
      if (EquipManager* equip = EquipManager::Find()) equip->SendDecomposeEquip(m_Uid);
      break;
    case Type_ColonizeShip:
      // Deleting a station goes through a settable function, so it is tested before the call and
      // its absence is logged.
      if (ColonizeShips::sendDelete)
        ColonizeShips::sendDelete(m_Uid);
      else
        plat::log::warning(fmt::format("destroy dialog: no colonize service to delete station {}", m_Uid));
      break;
    default:
      break;
  }
  // Closes straight after sending, without waiting for a reply.
  if (m_view) m_view->ExitPage();
}

void POP_DestroyDialog_Model::CloseDecomposePanel() {
  if (m_view) m_view->ExitPage();
}

void POP_DestroyDialog::Awake() {
  m_model = std::make_shared<POP_DestroyDialog_Model>(plat::Ref<POP_DestroyDialog>(this));
  initContext(m_model);
}

void POP_DestroyDialog::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  m_model->AddListener();
  // The dialog is already shown and listening at this point, so with too few arguments it stays
  // open without tips or returns.
  if (args.size() < 2) return;
  const auto kind = IntArgAt(args, 0);
  const auto sid = IntArgAt(args, 1);
  if (!kind || !sid) {
    plat::log::warning("POP_DestroyDialog opened with arguments of the wrong type");
    return;
  }
  // The uid is optional, and -1 stands in when the third argument is absent or not an integer.
  m_model->RefreshPage(*kind, static_cast<std::int16_t>(*sid), IntArgAt(args, 2).value_or(-1));
}

void POP_DestroyDialog::hide() {
  // Undoes the AddListener call in show; ExitPage reaches it through hide before destroying the
  // object.
  m_model->RemoveListener();
  UIInterface::hide();
}

CORVANE_HOOK_SLOT("ColonizeShips", sendDelete, ColonizeShips::sendDelete);
