#pragma once
// What the ship and weapon scrapping screens share: the title, icon, units owned
// and units to scrap, the count's rules (1 to the units owned, 1 with none owned),
// the typed count, the checks before the scrap request and the answer to a
// successful scrap of the type shown. The screens add their row, their refunds and
// their request. Nothing changes locally before the reply. Main thread only.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class Scrap_View;

class Scrap_Model : public Corvane::UI::UIModel {
 public:
  // scrapped: the event the warehouse service raises after a successful scrap
  // (int8 type, int16 units left).
  Scrap_Model(plat::Ref<Scrap_View> view, EGameEvent scrapped);
  ~Scrap_Model() override = default;

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<std::int32_t> HaveProperty{0};
  plat::bind::Property<std::int32_t> CountProperty{1};

  std::int32_t Have() const { return HaveProperty.get(); }
  std::int32_t Count() const { return CountProperty.get(); }

  // Fills the screen with the row the argument holds; false, changing nothing, for
  // an argument of another kind.
  virtual bool Fill(const std::any& row) = 0;

  // Count = the value clamped to 1 ... Have (and to the request's 16-bit range), 1
  // when nothing is owned; then the refunds follow.
  void SetCount(std::int32_t value);
  void AddCount();
  void ReduceCount();
  // The typed count: a whole 32-bit number, 0 for anything else (an overflow too).
  void ReadCount(const std::string& text);
  // Warns "OwnNumNotEnough" when Count exceeds Have, "MetalFull" when the metal is
  // at its cap, else sends the scrap request of Count units.
  void Destroy();
  // Hides the screen.
  void Exit();

  // The scrap event is heard while the screen is shown.
  void AddListener();
  void RemoveListener();

 protected:
  // Title, icon and units owned of a new row, the count back to 1.
  void fill(const std::string& nameKey, const std::string& icon, std::int32_t have);
  // The type shown, none before a row came.
  virtual std::optional<std::int8_t> shownType() const = 0;
  virtual void refreshReturns() = 0;
  virtual void send(std::int16_t count) = 0;
  // The flying effect after a scrap and the status-bar field it flies to.
  virtual std::string_view flyEffect() const = 0;
  virtual std::string_view flyField() const = 0;

 private:
  void onScrapped(std::int8_t type, std::int16_t left);

  plat::Ref<Scrap_View> m_view;
  EGameEvent scrapped_;
  Messenger::Subscription subscription_;
};
