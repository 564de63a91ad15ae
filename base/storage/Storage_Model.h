#pragma once
// The storage screen (panel Storage): the conversion slider of the metal or
// crystal storage, the conversion running there and its finish-now price.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "player/PlayerTimers.h"
#include "ui/shell/UIModel.h"

class StorageManager;

class Storage_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::uint8_t TYPE_METAL = 1, TYPE_CRYSATL = 2;

  Storage_Model();

  // Building type of the storage shown.
  std::int8_t type = 0;
  plat::bind::Property<std::string> StorageNameProperty;
  plat::bind::Property<std::string> CapNameProperty;
  plat::bind::Property<std::string> TitleIconProperty;
  plat::bind::Property<std::int32_t> CapProperty{0};
  plat::bind::Property<std::int32_t> MineCapProperty{0};
  plat::bind::Property<std::int32_t> convertMaxProperty{0};
  plat::bind::Property<float> ConvertPercentProperty{0};
  plat::bind::Property<std::int32_t> ConvertNumProperty{0};
  plat::bind::Property<std::int32_t> ResultProperty{0};
  plat::bind::Property<std::string> ResultIconProperty;
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<bool> InConvertProperty{false};
  plat::bind::Property<bool> IsFullProperty{false};
  plat::bind::Property<float> TimePercentProperty{0};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::int32_t> CDCostProperty{0};

  // Sets the minerals held and with them the most one conversion may take.
  void MineCap(std::int32_t minerals);

  // Subscribes to the replies' events and sets the screen up.
  void show(const Corvane::UI::UIArgs& args) override;
  // Forgets the shown conversion and unsubscribes.
  void hide() override;

  void SetUp();
  // The amount from the slider; a drag end on the crystal storage is announced.
  void ChooseAmount(bool afterDrag);
  void ShowCurrent();
  // Once at show and every second while shown.
  void Refresh();
  void Convert();
  void FinishNow();
  void GetStone();
  void FinishStep();

  // Where the conversion's effect plays: the view's slider; none plays without it.
  plat::Ref<plat::GameObject> convertEffectAt;

 private:
  StorageManager* manager() const;
  std::shared_ptr<MineConvertEvent> current() const;
  void showTimes(MineConvertEvent& event);
  void OnConverted(const std::int32_t& converted);
  void OnFinished();
  void OnExecuted(const std::shared_ptr<MineConvertEvent>& event);

  // The conversion last shown.
  std::weak_ptr<MineConvertEvent> shown_;
  std::vector<Messenger::Subscription> subscriptions_;
};
