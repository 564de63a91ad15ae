#pragma once
// The weapon scrapping screen ("AmmoDestroy" below the warehouse weapon tab):
// scraps units of one owned tactical weapon and shows what comes back for the
// count, 40 % of the unit's metal and crystal price each.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/storage/scrap/Scrap_View.h"

class Ammo;

class AmmoDestroy_Model : public Scrap_Model {
 public:
  // IsMetrail: 2 for a weapon that costs metal and no crystal, else 1.
  static constexpr std::int32_t kCrystalRefund = 1, kMetalRefund = 2;

  explicit AmmoDestroy_Model(plat::Ref<Scrap_View> view);

  std::shared_ptr<Ammo> m_ammo;
  // useMetal (useCrystal) x 0.4 x Count in single precision.
  plat::bind::Property<float> ReturnMetalProperty{0.0f};
  plat::bind::Property<float> ReturnCyProperty{0.0f};
  plat::bind::Property<std::int32_t> IsMetrailProperty{kCrystalRefund};

  // Takes a shared_ptr<Ammo>.
  bool Fill(const std::any& row) override;
  void RefreshShipInfo(const std::shared_ptr<Ammo>& ammo);

 protected:
  std::optional<std::int8_t> shownType() const override;
  void refreshReturns() override;
  void send(std::int16_t count) override;
  std::string_view flyEffect() const override;
  std::string_view flyField() const override;
};

class AmmoDestroy_View : public Scrap_View {
 public:
  AmmoDestroy_View() = default;
  AmmoDestroy_View(const AmmoDestroy_View& other) : Scrap_View(other) {}

  std::shared_ptr<AmmoDestroy_Model> model() const { return std::static_pointer_cast<AmmoDestroy_Model>(scrapModel); }

 protected:
  std::shared_ptr<Scrap_Model> makeModel() override;
  std::string_view iconAnchor() const override { return "Ship/ReturnMetal/Cy"; }
};
