#pragma once
// The map war's mineral hand-over pop-up's model: the receiver, the player's
// map mineral read when the pop-up opens, and the amount to give with its
// slider and input (the rule the corps allocation uses). Main thread only.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/corps/MineralAllocationAmount.h"
#include "ui/shell/UIModel.h"

class AllocateRes_View;

class AllocateRes_Model : public Corvane::UI::UIModel {
 public:
  explicit AllocateRes_Model(AllocateRes_View& view);

  // The player's map mineral when the pop-up opened.
  std::int32_t EnergeCout = 0;
  // The receiver's user id.
  std::string tarUserId;

  plat::bind::Property<std::string> AllocateNameProperty;
  plat::bind::Property<std::string> AllocateIconProperty;
  plat::bind::Property<bool> isAllocateSingleProperty{false};
  plat::bind::Property<std::string> MineralAllocateMaxProperty;
  plat::bind::Property<std::int32_t> AllocateMineralCountProperty{0};
  plat::bind::Property<std::string> ShowAllocateMineralCountProperty;
  plat::bind::Property<float> MineralAllocatePercentProperty{0.0f};
  // Nothing sets these here.
  plat::bind::Property<std::string> CorpsPosIconProperty;
  plat::bind::Property<std::string> CropsNumberProperty;
  plat::bind::Property<std::string> AllocateAvarageProperty;

  // Opens for a receiver: reads the map mineral and resets the amount.
  void ShowAllocate(const std::string& name, const std::string& icon, const std::string& userId);
  void RefreshAllocateNum();
  // Clamps the amount to 10000 .. the map mineral (all of it when less).
  void AllocateMineralCount(std::int64_t value) { amount_.set(value, EnergeCout); }
  // The slider at its value again: the count from it.
  void AllocateChange() { amount_.slide(EnergeCout); }
  // The slider moved or let go at the fraction (not the count's own write coming back).
  void SliderMoved(float fraction) { amount_.moved(fraction, EnergeCout); }
  // The input gained or lost the focus with its text.
  void OnFinish(bool selected, const std::string& typed) { amount_.typed(selected, typed, EnergeCout); }

  // Commands.
  void CancelAllocate();
  // Hands the amount over through the 3v3 manager and hides; warns
  // "Corps_Mineral_Not_Enough" past the map mineral, and " userid is null"
  // (sending nothing) without a receiver.
  void SendAllocate();

 private:
  // The pop-up, checked before use: the model may outlive it in a binding.
  plat::Ref<AllocateRes_View> m_view;
  MineralAllocationAmount amount_{AllocateMineralCountProperty, ShowAllocateMineralCountProperty,
                                  MineralAllocatePercentProperty};
};
