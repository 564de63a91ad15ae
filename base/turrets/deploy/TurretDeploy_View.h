#pragma once
// The turret deployment screen (panel TurretDeploy): one colonize station on the
// colonize stage, right of a turret list. Idle turrets are dragged (or, with one
// selected, tapped) onto the stage's slot markers; installed ones are taken out from
// their cells or by a drop on their slot. The slot markers are UI widgets under the
// panel's "Markers" object: the UI camera's pick finds them at a drag release and
// at a tap. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "base/turrets/deploy/TurretDeploy_Model.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"

class ColonizeStation;

class TurretDeploy_View : public Corvane::UI::UIInterface {
 public:
  // What the screen asks of the scene around it; each has a default.
  struct Hooks {
    // The new-player guide is running (the viewport then stays whole).
    std::function<bool()> newPlayerGuide;
    // Back to the home station's planet view.
    std::function<void()> goToPlanet;
  };
  static inline Hooks hooks;

  // The main camera's viewport left edge for a screen: 0.26 / a with
  // a = (width / height) / (16 / 9) when a > 1, else 0.26.
  static float ViewportX(int width, int height);

  TurretDeploy_View() = default;
  TurretDeploy_View(const TurretDeploy_View& other) : Corvane::UI::UIInterface(other) {}

  std::int32_t curStationUid = 0;
  std::shared_ptr<ColonizeStation> station;
  std::shared_ptr<TurretDeploy_Model> model;

  void Awake() override;
  // Where the device asks for it, holds the panel's parts to their places on the layout.
  void SetAnchors();
  void OnDestroy() override;
  void Update() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // Called by the model.
  void ResetScroll();
  void NameRows();
  void PlayInfoTween();
  void OnBattleStart();

  // The tap watch runs (between show and hide).
  bool watching() const { return watching_; }

 private:
  std::shared_ptr<ColonizeStation> chooseStation(const Corvane::UI::UIArgs& args) const;
  void tapAt(plat::Vector2 point);
  void play(const char* path);
  void stopLoops();

  bool watching_ = false;
  // A tap that began with nothing selected waits a frame for the selection.
  bool tapPending_ = false;
  plat::Vector2 tapPoint_;
};

// Registers the screen's components with the template registry.
void RegisterTurretDeploy();
