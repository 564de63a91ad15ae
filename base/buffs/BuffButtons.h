#pragma once
// The cells of the status bars' buff strip and buff list. A list cell shows
// one active buff's time and progress and offers using an owned buff item or
// buying more time for coin; each plays its effect at a child of the cell's
// object ("Icon" for a use, "BuyBuff" for a purchase).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/screens/BuffIconButton.h"
#include "core/tables/rows/Combat.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/PlayerTimers.h"

// One active buff of the buff list.
class BuffStatusButton : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t BuffType_Normal = Buff::BuffType_Normal, BuffType_CorpsTech = Buff::BuffType_CorpsTech;
  // The cell's worker-job kind; FREE in a buff cell.
  static constexpr std::int32_t FREE = 0;

  BuffStatusButton();
  explicit BuffStatusButton(const std::shared_ptr<BuffActiveEvent>& event);

  std::shared_ptr<const Buff> buff;
  std::shared_ptr<BuffActiveEvent> mEvent;
  std::int32_t key1 = 0, key2 = 0;
  std::int32_t scvType = FREE;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<float> PercentProperty{0};
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<bool> HasBuffProperty{false};
  plat::bind::Property<std::int32_t> CostProperty{0};
  plat::bind::Property<bool> IsCorpsTechProperty{false};
  plat::bind::Property<bool> IsScvProperty{false};

  void Refresh(const std::shared_ptr<BuffActiveEvent>& event);
  // Once a second: progress and time while the timer runs; an ended timer is dropped.
  void RefreshPercent();
  // Uses one owned item of the buff (3034/1).
  void UseBuff();
  // Checks the coin against the buff's coin price and asks for confirmation.
  void BuyBuff();
  // The confirmed purchase: 3018/16, the buff row id and the byte 1.
  void Buy();

  // How many times the list's once-a-second refresh reached the cell.
  std::int32_t percentRefreshes = 0;

 private:
  // The child of the cell's object an effect plays at; none without the object or child.
  plat::GameObject* anchor(std::string_view child) const;
};
