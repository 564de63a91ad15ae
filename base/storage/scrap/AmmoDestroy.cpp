/*
 * Gives the shared scrapping model its weapon: the row shown, both refund figures, the request and
 * the effect after a scrap. The refund kind set with the figures also picks the flying effect and
 * its status-bar field, so the two agree.
 */
#include "base/storage/scrap/AmmoDestroy.h"

#include "base/items/EquipStorageManager.h"
#include "core/tables/rows/Combat.h"
#include "ui/services/effects/UIEffectManager.h"

AmmoDestroy_Model::AmmoDestroy_Model(plat::Ref<Scrap_View> view)
    : Scrap_Model(std::move(view), EGameEvent::E_Ammo_Destroy_RSP) {
  registerProperty("ReturnMetal", ReturnMetalProperty);
  registerProperty("ReturnCy", ReturnCyProperty);
  registerProperty("IsMetrail", IsMetrailProperty);
}

bool AmmoDestroy_Model::Fill(const std::any& row) {
  const auto* ammo = std::any_cast<std::shared_ptr<Ammo>>(&row);
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong row
  // ends here.
  if (!ammo || !*ammo) return false;
  RefreshShipInfo(*ammo);
  return true;
}

void AmmoDestroy_Model::RefreshShipInfo(const std::shared_ptr<Ammo>& ammo) {
  if (!ammo) return;
  // Stored before fill, which sets the count and so runs refreshReturns on this weapon.
  m_ammo = ammo;
  fill(ammo->name, ammo->buildIconPath, ammo->Count);
}

std::optional<std::int8_t> AmmoDestroy_Model::shownType() const {
  return m_ammo ? std::optional<std::int8_t>(m_ammo->type) : std::nullopt;
}

void AmmoDestroy_Model::refreshReturns() {
  const float metal = m_ammo ? static_cast<float>(m_ammo->useMetal) : 0.0f;
  const float crystal = m_ammo ? static_cast<float>(m_ammo->useCrystal) : 0.0f;
  IsMetrailProperty.set(m_ammo && m_ammo->useMetal > 0 && m_ammo->useCrystal == 0 ? kMetalRefund : kCrystalRefund);
  // Example: useMetal 50 and Count 3 give about 60.
  ReturnMetalProperty.set(metal * 0.4f * static_cast<float>(Count()));
  ReturnCyProperty.set(crystal * 0.4f * static_cast<float>(Count()));
}

void AmmoDestroy_Model::send(std::int16_t count) {
  // m_ammo is set here: Destroy calls send only when shownType holds a value.
  EquipStorageManager::SendDestoryAmmos(static_cast<std::uint8_t>(m_ammo->type), count);
}

std::string_view AmmoDestroy_Model::flyEffect() const {
  return IsMetrailProperty.get() == kCrystalRefund ? "Eff_Fly_bule" : "Eff_Fly_yellow";
}

std::string_view AmmoDestroy_Model::flyField() const {
  using Field = UIEffectManager::StatusField;
  return IsMetrailProperty.get() == kCrystalRefund ? Field::Crystal : Field::Metal;
}

std::shared_ptr<Scrap_Model> AmmoDestroy_View::makeModel() {
  return std::make_shared<AmmoDestroy_Model>(plat::Ref<Scrap_View>(this));
}
