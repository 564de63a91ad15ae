#pragma once
// The formation screen (panel Formation): binds its model, applies the entry
// arguments, switches the scene around the screen (home scene, lights, orbit camera,
// map, stage), runs the once-a-second upgrade countdown and battle countdown, and
// leads back to the battle, the map or the panel history.
//
// Arguments: none (the station fleet, track 0); [may edit, map fleet id] (a map
// fleet, track 0); [track number] (that track; outside 1..6 track 0);
// ["SCV", building type, any, any] (the track of that building type, its upgrade
// panel 0.1 s later); [not "SCV", any, formation type] (that type, no track).
#include <cstdint>
#include <functional>
#include <memory>

#include "fleet/screen/Formation_Model.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

class DetailPanel_View;
namespace plat::ui {
class PlayTween;
class ScrollView;
class Sprite;
class TextInput;
class Widget;
}  // namespace plat::ui

class Formation_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kRepeatSeconds = 1.0f;
  static constexpr float kDelaySeconds = 0.1f;
  static constexpr int kNameLimit = 16;
  static constexpr int kShareRowHeight = 52;

  // Opens the map screen's attack-fleet list; installed by the strategic map.
  static inline std::function<void()> showMapAttackers;
  static void ResetForTests();

  std::shared_ptr<Formation_Model> m_model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<DetailPanel_View> detailPanel;
  plat::Ref<plat::ui::TextInput> squardName;
  plat::Ref<plat::GameObject> oneBtnFillShips;
  plat::Ref<plat::GameObject> formations;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::GameObject> tipBG;
  plat::Ref<plat::GameObject> tipTitle;
  plat::Ref<plat::GameObject> finishFillBtn;
  plat::Ref<plat::ui::Sprite> shareBg;
  plat::Ref<plat::ui::ScrollView> shipListView1;
  plat::Ref<plat::ui::ScrollView> shipListView2;
  plat::Ref<plat::ui::ScrollView> shipListView3;
  bool allIsFrist = true;
  bool smallIsFirst = true;
  bool heavyIsFirst = true;

  Formation_View() = default;
  // A copy keeps the layout's settings: no model, no listeners.
  Formation_View(const Formation_View& other);

  void Awake() override;
  void RemapReferences(const plat::CloneMap& map) override;
  void Clear() override;
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void OnDestroy() override;

  // 52 → track 0 … 56 → 4, 58 → 5; any other type changes nothing.
  void SetIndexForBuildingType(std::int32_t buildingType);
  void RefreshAtkFleets();
  void Start_refreshTimeCost();
  void Stop_refreshTimeCost();
  void StartRefreshLastedTime();
  void StopLastedTime();
  // The name input lost the selection: cut to 16 (CJK counting 2), whole code points.
  void OnFinish(plat::GameObject& object, bool selected);
  // The list of the tab returns to its start 0.1 s later, once per view.
  void ResetScrollFirstTime(std::int32_t tab);
  void SizeShareBackground(std::int32_t targets);

 private:
  plat::Routine refreshTimeCost();
  plat::Routine RefreshLastedTime();
  plat::Routine delayed(float seconds, std::function<void()> action);
  void setAnchors();
  void applyArguments(const Corvane::UI::UIArgs& args);
};

// The name cut to the limit, removing whole code points from the end.
std::string CutInputName(std::string text, int limit);
