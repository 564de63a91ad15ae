#pragma once
// The yard's stage behind the shipyard screen, as state: the ship model shown at the
// show point, the one gliding in from the entry point while the shown one glides out,
// the names waiting their turn, the parked models, and the two turning stands of the
// equipment page whose cameras draw into two frames of the page (their viewport
// rectangles). Models are records named after their template; a template the
// rent hook refuses logs "load instance null". Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class ShipYardStage {
 public:
  struct Model {
    std::string name;
    plat::Vector3 position;
    plat::Vector3 scale{1.0f, 1.0f, 1.0f};
  };
  struct Stand {
    bool active = false;
    std::optional<Model> model;
    // The mounting point group in use (0 to 2) and its turn about y, in degrees.
    int anchor = 1;
    float angle = 0.0f;
  };
  // A camera viewport as the corners of its frame on the UI camera's screen.
  struct ViewRect {
    plat::Vector2 topLeft, bottomRight;
  };

  // The glide factor's exponent is held to this, so a long wait cannot overflow it.
  static constexpr int kMaxGlideExponent = 12;

  int layerIndex = 11;
  // 0: where the shown model leaves to; 1: the show point; 2: where a new model enters.
  std::array<plat::Vector3, 4> anchors{plat::Vector3{-30.0f, 0.0f, 0.0f}, plat::Vector3{0.0f, 0.0f, 0.0f},
                                       plat::Vector3{30.0f, 0.0f, 0.0f}, plat::Vector3{0.0f, 0.0f, 0.0f}};
  // 1: scale of the shown model; 2: scale of a model as it enters.
  std::array<plat::Vector3, 4> scales{plat::Vector3{1.0f, 1.0f, 1.0f}, plat::Vector3{1.0f, 1.0f, 1.0f},
                                      plat::Vector3{0.5f, 0.5f, 0.5f}, plat::Vector3{1.0f, 1.0f, 1.0f}};
  float speed = 3.0f;
  float rotateSpeed = 10.0f;
  float dynamicSpeed = 1.0f;
  bool changeFinshed = true;
  std::deque<std::string> changeQueue;
  std::optional<Model> _cacheModel_1, _cacheModel_2;
  std::map<std::string, Model> cacheModels;
  Stand shipLeft, shipRight;
  std::optional<ViewRect> leftView, rightView;
  bool active = false;
  // Whether a model template can be rented; none: every one can.
  std::function<bool(const std::string&)> rentable;

  void InitShipCameraView(plat::Vector2 leftTopLeft, plat::Vector2 leftBottomRight, plat::Vector2 rightTopLeft,
                          plat::Vector2 rightBottomRight);
  void ShowStage() { active = true; }
  // Both stands hidden, every model gone, the stage inactive.
  void HideStage();
  void changeModel(const std::string& name);
  void nextModel();
  void ReturnMode(std::optional<Model> model);
  std::optional<Model> GetModel(const std::string& name, const plat::Vector3& at);
  void ClearCache();
  void ShowEquipShip();
  void HideEquipShip();
  void SetLeftShipModel(const std::string& name) { setStandModel(shipLeft, name); }
  void SetRightShipModel(const std::string& name) { setStandModel(shipRight, name); }
  void HideRightShip(const std::string& name);
  // The mounting point group of the name; a name in no group uses group 1.
  static int GetAnchor(const std::string& name);
  bool IsMax() const { return changeQueue.size() > 3; }
  // Ends a glide at once, as on arrival.
  void OnShipFinish();
  // One frame: the stands turn, a glide moves on.
  void Update(float deltaTime);

  // The name shown at the show point, empty when none.
  std::string shownName() const { return _cacheModel_1 ? _cacheModel_1->name : std::string(); }
  std::string incomingName() const { return _cacheModel_2 ? _cacheModel_2->name : std::string(); }

 private:
  // speed to the power, capped; a factor that is not finite counts as 1.
  float glideFactor(std::size_t exponent) const;
  void setStandModel(Stand& stand, const std::string& name);
  void arrive();
};
