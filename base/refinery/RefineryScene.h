#pragma once
// What the refinery objects, their dredgers and the refinery screen read of neighbours,
// behind hooks: the home scene's asteroid field, the colonize service and stage, the
// defence layout editor and the battle record. The base, the defence editor, the
// colonize service and the home scene fill them as the client installs; an empty hook
// gives the stated default.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UiTag.h"

class ColonizeStation;
class DebrisBehaviour;
class RefineBehaviour;
class ShipBehaviour;

// One asteroid of the home scene's field, with the hit points a dredger mines away.
class Asteroid : public plat::Behaviour {
 public:
  std::int32_t HP = 0;
};

struct RefineryScene {
  // The panel shown (empty: the panel manager's, None without one).
  std::function<Corvane::UI::UiTag()> currentPanel;

  // Dredgers.
  // The current asteroid field's asteroid nearest to the position, or null. Empty:
  // the scene has no asteroid field.
  std::function<Asteroid*(const plat::Vector3& position)> nearestAsteroid;
  // A hulk collection is running (empty: none).
  std::function<bool()> collectingHulks;
  // Hands a hulk mined to zero to the colonize service (empty: nothing).
  std::function<void(DebrisBehaviour& hulk)> collectHulk;
  // The fighting ships of the battle's defending colonize ship, or null when the
  // battle has none (empty: none).
  std::function<const std::vector<plat::Ref<ShipBehaviour>>*()> defenderFightShips;

  // The defence layout editor of the current colonize ship object.
  // Its placed refinery objects, which the refinery screen sorts in place (empty or
  // null: none placed).
  std::function<std::vector<plat::Ref<RefineBehaviour>>*()> placedRefineries;
  // The editor is shown, and its mode (1 while a unit is being placed).
  std::function<bool()> defendEditShown;
  std::function<std::int32_t()> editModeIndex;
  // Selects a placed refinery for editing (empty: nothing).
  std::function<void(RefineBehaviour& refinery)> enterEditMode;

  // The battle session moves between scenes (empty: no).
  std::function<bool()> isTranslating;

  // The world position of a widget of the top status bar ("crystal", "metal"), the end
  // of a collect's flying effect (empty or none: no flight).
  std::function<std::optional<plat::Vector3>(std::string_view field)> statusWidgetPosition;

  // The colonize stage.
  std::function<void(bool planet)> showStage;
  std::function<void(bool planet)> hideStage;
  // Builds the station's model with its placed refineries, without dredgers, and makes
  // it the current colonize ship object.
  std::function<void(const std::shared_ptr<ColonizeStation>& station)> createForRefine;
  // The station last shown on the stage, or none.
  std::function<std::shared_ptr<ColonizeStation>()> lastShownStation;

  static RefineryScene& hooks();
  // Fills the hooks the base itself serves: the colonize stage, the scene moves of
  // the battle service, the battle's defending station and the status bar's widgets.
  static void InstallBaseHooks();
  // In battle or in its ready state (the dredgers repair, only repairing ships fly).
  static bool inBattle();
  // The panel shown, through the hook or the panel manager.
  static Corvane::UI::UiTag shownPanel();
};

// The ships the dredgers are repairing, kept in a table beside the ships; a mark whose
// ship is gone reads as none. ShipBehaviour::inFixing is left unset: nothing reads it.
class RepairMarks {
 public:
  RepairMarks() = delete;
  static bool inFixing(const ShipBehaviour& ship);
  static void setInFixing(ShipBehaviour& ship, bool fixing);
  static void Clear();
};
