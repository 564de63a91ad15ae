#pragma once
// One row of the no-corps screen's corps list: the corps' values, its join state and
// the apply command. The row keeps the corps record it shows (the manager replaces
// its list on every reply) and the model's selection callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/tables/rows/Corps.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"

namespace plat::ui {
class PlayTween;
}

class CorpsButton : public plat::ui::ItemContext {
 public:
  // JoinState: an application is pending, joins at once, needs an application.
  static constexpr std::int32_t STATE_APPLIED = 1, STATE_JOIN = 2, STATE_APPLY = 3;
  using SelectedCallBack = std::function<void(CorpsButton&)>;

  CorpsButton();

  std::shared_ptr<Corps> corps;
  SelectedCallBack selectedCallBack;
  // The row's "Sended" tween, looked up on first use.
  plat::Ref<plat::ui::PlayTween> mTween;

  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> CorpsColorProperty;
  plat::bind::Property<std::string> CorpsIconProperty;
  plat::bind::Property<std::string> CorpsLangProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::int32_t> CorpsLevelProperty{0};
  plat::bind::Property<std::string> CorpsPopProperty;
  plat::bind::Property<std::int32_t> CorpsStarProperty{0};
  plat::bind::Property<std::int32_t> LevelLimitProperty{0};
  plat::bind::Property<bool> IsSelectedProperty{false};
  plat::bind::Property<std::int32_t> JoinStateProperty{STATE_APPLY};

  // Takes the corps and the callback and fills the values and the join state.
  void Refresh(std::shared_ptr<Corps> shown, SelectedCallBack callback);
  // Selects the row, checks the join conditions and applies (at once or after a dialog).
  void ApplyForJoin();
  // Runs the callback and sends the apply request for the corps.
  void SendApplyJoin(const std::shared_ptr<Corps>& target);
  void PlaySendedTween();

 private:
  void RefreshCorpsButton();
  void selectMe();
};

// The corps colour as eight upper-case hexadecimal digits, red first.
std::string CorpsColorHex(std::int32_t color);
// The localisation key of a join condition; unknown values read as no limit.
std::string getConditionStr(std::int32_t conditionType);
