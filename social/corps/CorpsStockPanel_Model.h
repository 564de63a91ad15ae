#pragma once
// The corps stock tab's model: the corps coin and mineral stock against the
// cap, the tax ratio with its slider, and the mineral donation with its slider,
// input and confirmation. The donation count is a whole number; only the
// slider's fraction is a float. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIModel.h"

class CorpsStockPanel;

class CorpsStockPanel_Model : public Corvane::UI::UIModel {
 public:
  // The fewest mineral one donation gives.
  static constexpr std::int32_t kMinDonate = 10000;
  static constexpr std::uint8_t kMinTax = 10, kMaxTax = 100;

  explicit CorpsStockPanel_Model(CorpsStockPanel& view);

  plat::bind::Property<std::int32_t> CorpsCoinProperty{0};
  plat::bind::Property<std::int32_t> StockMineralProperty{0};
  plat::bind::Property<std::string> StockMineralStrProperty;
  plat::bind::Property<float> MineralPercentProperty{0.0f};
  plat::bind::Property<std::uint8_t> TaxRatioProperty{0};
  plat::bind::Property<float> TaxPercentProperty{0.0f};
  plat::bind::Property<bool> CanTaxProperty{false};
  plat::bind::Property<std::int32_t> MineralDonateCountProperty{0};
  plat::bind::Property<std::string> ShowMineralDonateCountProperty;
  plat::bind::Property<std::string> MineralDonateMaxProperty;
  plat::bind::Property<float> MineralDonatePercentProperty{0.0f};
  plat::bind::Property<std::int32_t> CrystalContributeProperty{0};
  plat::bind::Property<std::int32_t> MetalMeritProperty{0};
  plat::bind::Property<std::int32_t> MetalContributeProperty{0};

  // The most mineral the player can donate now: 0 or at least kMinDonate + 1.
  std::int32_t donateMax = 0;
  // Set while the values are filled or written back to the sliders: what the
  // sliders report meanwhile is that write coming back.
  bool isOne = true;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  void InitDonateTaxSlider();
  // Sets the stock with its "{stock}/{cap}" text and fraction (0 with cap 0).
  void StockMineral(std::int32_t value);
  void refreshMineralDonate();
  // Clamps to kMinDonate..donateMax (so 0 when nothing can be given); NaN is 0.
  void MineralDonateCount(double value);

  // The slider at fraction value: ignored during a fill.
  void OnChangeTax(float value);
  // Let go: sends the ratio when it differs from the corps'.
  void OnChangeTaxEnd(float value);
  void MineralSliderDonateChange(float value);
  // The input gained (true) or lost the focus with the typed text.
  void OnMineralDonateChange(bool selected, const std::string& typed);

  void DonateMineral();
  void SureSendDonate();

  // The tax slider's fraction as a ratio of 10 to 100; NaN reads as 0.
  static std::uint8_t TaxRatioOf(float fraction);

 private:
  void refreshStock();
  void onTaxReply(bool ok);
  void setTaxFromRecord();
  void setDonatePercent(float fraction);

  CorpsStockPanel& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};
