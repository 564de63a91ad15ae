#pragma once
// The view of the defence layout editor panel: picks the colonize station edited
// from the opening arguments, prepares the model when the panel shows, and ends
// editing (with a layout save unless editing is locked) when it hides.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/tables/rows/Buildings.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class DefendEdit_View : public Corvane::UI::UIInterface {
 public:
  // The panel's live view, for the scene editor and the scene objects.
  static inline plat::Ref<DefendEdit_View> current;
  // From show until back leaves the panel.
  static inline bool inDefendEditMode = false;
  static void ResetStatics();

  std::shared_ptr<DefendEdit_Model> model;
  std::shared_ptr<ColonizeStation> station;
  bool recordFormation = false;

  // What the view opens and ends through; each empty entry does nothing.
  struct Hooks {
    // The stage builds the station model for editing and makes it current.
    std::function<void(const std::shared_ptr<ColonizeStation>&)> createForDefendEdit;
    // The panel manager's back.
    std::function<void()> back;
    // The map war is in its 3v3 mode.
    std::function<bool()> in3V3;
  };
  static inline Hooks hooks;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override;
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  // The station the arguments name, or none (logged).
  static std::shared_ptr<ColonizeStation> StationOf(const Corvane::UI::UIArgs& args);

  // The scene editor hands units back to the lists through these.
  void incrShipCount(const std::shared_ptr<Ship>& ship);
  void incrGuardCount(const std::shared_ptr<OwnedGuard>& guard);
  void IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine);
};
