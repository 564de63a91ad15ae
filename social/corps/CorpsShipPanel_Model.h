#pragma once
// The corps ship tab's model: one colony-ship type of the corps at a time (name,
// level, count, bars, costs in corps stock, build time) with browsing, and the
// production queue: the ship in production with its countdown, progress and
// speed-up price, and five waiting slots. It reads the corps record only; orders,
// speed-ups and deletes go to the server, whose replies change the record.
// The shown ship is kept by its type and looked up in the current record at every
// draw, so a replaced record (a new corps body) is never read through an old one.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "social/corps/CorpShipButton.h"
#include "ui/shell/UIModel.h"

class Corps;
class CorpsShip;
class CorpsShipPanel;

class CorpsShipPanel_Model : public Corvane::UI::UIModel {
 public:
  // The queue takes no order at this length; slot 6 is its last.
  static constexpr std::size_t kMaxQueue = 6;
  static constexpr std::int32_t kFirstWaitSlot = 2, kLastWaitSlot = 6;
  // The icon of a ship whose row has no build icon.
  static constexpr const char* kDefaultIcon = "m_ship_05";
  // A speed-up takes at most this many seconds per count already bought, plus one.
  static constexpr float kSpeedUpStepSeconds = 240.0f;
  static constexpr float kSecondsPerCoin = 120.0f;
  // Full bars: dps, speed and life.
  static constexpr float kFullDps = 5000.0f, kFullSpeed = 3.6f, kFullLife = 45000.0f;

  explicit CorpsShipPanel_Model(CorpsShipPanel& view);

  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipLevelProperty;
  plat::bind::Property<std::int32_t> ShipCountProperty{0};
  plat::bind::Property<float> APercentProperty{0.0f};
  plat::bind::Property<float> SPercentProperty{0.0f};
  plat::bind::Property<float> DPercentProperty{0.0f};
  plat::bind::Property<std::string> ShipMetalProperty;
  plat::bind::Property<std::string> ShipCrystalProperty;
  plat::bind::Property<std::string> ShipCoinProperty;
  plat::bind::Property<std::string> ShipTimeProperty;
  plat::bind::Property<bool> CanProduceProperty{false};
  plat::bind::Property<std::string> ProduceIconProperty;
  plat::bind::Property<std::string> ProduceRemainProperty;
  plat::bind::Property<std::string> ProduceTotalProperty;
  plat::bind::Property<float> ProducePercentProperty{0.0f};
  plat::bind::Property<float> ReducePercentProperty{0.0f};
  plat::bind::Property<bool> CanDeleteProperty{false};
  plat::bind::Property<std::int32_t> CDCostProperty{0};
  plat::bind::Property<std::string> CDTimeProperty;
  plat::bind::Property<bool> CanSpeedUpProperty{false};
  // Bound but never written.
  plat::bind::Property<std::int32_t> SpeedMeritProperty{0};
  plat::bind::Property<std::string> UpgradeRemainProperty;

  // The types browsed, in the ship table's order; rebuilt at every show.
  std::vector<std::int8_t> ShipTypeList;
  // The five waiting slots, made on the first draw of the queue.
  plat::bind::ObservableList<CorpShipButton> WaitShipList;
  // The type shown; none until a ship is first shown.
  std::optional<std::int8_t> curShipType;

  // The shown type's entry in the current record; none without one.
  std::shared_ptr<CorpsShip> curShip() const;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

  // The whole tab, at show.
  void RefreshShip();
  // The countdown of the ship in production; false (nothing changed) without one.
  bool RefreshProducingTime();
  void RefreshCanProduce();
  void RefreshWaitShip();
  void RefreshShipSpeedUp();
  // The shown ship, the first of the table when none is shown.
  void SetCurShip();
  void RefreshCorpsShip();
  void RefreshRes();
  // Both marks to 0 (the tab hides).
  void ClearMarks();

  void LeftClick();
  void RightClick();
  void OrderShip();
  void BuyProduceCD();
  // Deletes the ship in production (slot 1).
  void Delete() { DeleteCorpsShip(1); }
  // Slot 1 is the ship in production, 2 to 6 the waiting ones; a slot beyond the
  // queue sends nothing.
  void DeleteCorpsShip(std::int32_t index);

  // The next speed-up of a ship with remain seconds left after count speed-ups.
  struct SpeedUp {
    float cap = 0.0f;
    // The seconds it removes (remain, at most cap).
    float seconds = 0.0f;
    std::int32_t cost = 0;
    // seconds rounded up, as shown.
    std::int32_t shownSeconds = 0;
  };
  static SpeedUp SpeedUpOf(float remain, std::int32_t count);
  // The production done once the speed-up's seconds are gone, 0 to 1; 0 without a
  // total or for values that are not numbers.
  static float ReduceMark(float total, float remain, float seconds);
  // value / full in single precision, to one decimal place with halves to even;
  // a value that is not a number gives 0.
  static float BarOf(float value, float full);

 private:
  void drawProducing(CorpsShip& producing);
  void drawShown(const CorpsShip& ship);
  void rebuildShipTypes();
  void showType(std::int8_t type);
  void warn(const char* key) const;

  // The tab through a handle: the model may outlive it in a binding.
  plat::Ref<CorpsShipPanel> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};
