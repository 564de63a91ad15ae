#pragma once
// The ship scrapping screen ("ShipDestroy" below the warehouse ship tab): scraps
// owned ships of one type and shows the metal that comes back for the count, 40 %
// of the ship's metal price each (the server decides the real refund).
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/storage/scrap/Scrap_View.h"
#include "ui/services/effects/UIEffectManager.h"

class Ship;
class ShipDestroy_View;

class ShipDestroy_Model : public Scrap_Model {
 public:
  explicit ShipDestroy_Model(plat::Ref<Scrap_View> view);

  std::shared_ptr<Ship> m_ship;
  // NeedMetal x 0.4 x Count in single precision, cut toward zero.
  plat::bind::Property<std::int32_t> ReturnMetalProperty{0};

  // Takes a shared_ptr<Ship>.
  bool Fill(const std::any& row) override;
  void RefreshShipInfo(const std::shared_ptr<Ship>& ship);

 protected:
  std::optional<std::int8_t> shownType() const override;
  void refreshReturns() override;
  void send(std::int16_t count) override;
  std::string_view flyEffect() const override { return "Eff_Fly_yellow"; }
  std::string_view flyField() const override { return UIEffectManager::StatusField::Metal; }
};

class ShipDestroy_View : public Scrap_View {
 public:
  ShipDestroy_View() = default;
  ShipDestroy_View(const ShipDestroy_View& other) : Scrap_View(other) {}

  std::shared_ptr<ShipDestroy_Model> model() const { return std::static_pointer_cast<ShipDestroy_Model>(scrapModel); }

 protected:
  std::shared_ptr<Scrap_Model> makeModel() override;
  std::string_view iconAnchor() const override { return "Ship/ReturnMetal/Icon"; }
};
