#pragma once
// The yard's stage behind the shipyard screen, as state: the ship model shown at the
// show point, the one gliding in from the entry point while the shown one glides out,
// the names waiting their turn, the parked models, and the two stands of the
// equipment page, each turning its left or right model on a mounting point chosen by
// the ship's size group while its camera draws into one frame of the page (the
// viewport rectangles). Models are records named after their template; a template
// the rent hook refuses logs "load instance null". Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class ShipYardStageBehaviour {
 public:
  // A place on the stage: its position and its rotation as Euler angles in degrees.
  struct Point {
    plat::Vector3 position;
    plat::Vector3 eulerAngles;
  };
  struct Model {
    std::string name;
    plat::Vector3 position;
    plat::Vector3 scale{1.0f, 1.0f, 1.0f};
    // Euler angles in degrees; a stand's model turns with its mounting point.
    plat::Vector3 rotation;
  };
  struct Stand {
    bool active = false;
  };
  // A camera viewport as the corners of its frame on the UI camera's screen.
  struct ViewRect {
    plat::Vector2 topLeft, bottomRight;
  };
  using Mounts = std::array<Point, 3>;
  using MountRotations = std::array<plat::Vector3, 3>;

  // The glide factor's exponent is held to this, so a long wait cannot overflow it.
  static constexpr int kMaxGlideExponent = 12;
  // The one model whose rotation is held while it glides in.
  static constexpr const char* kHeldModel = "xxl_ship_12_01";
  static constexpr plat::Vector3 kHeldRotation{-12.39f, -1.91f, 6.556f};

  int layerIndex = 11;
  // 0: where the shown model leaves to; 1: the show point; 2: where a new model enters.
  std::array<Point, 4> anchors{Point{{-30.0f, 0.0f, 0.0f}, {}}, Point{}, Point{{30.0f, 0.0f, 0.0f}, {}}, Point{}};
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
  // The stands' mounting points by size group (GetAnchor).
  Mounts LShipAnchor{}, RShipAnchor{};
  // The mounting points' rotations, kept the first time the stands show.
  std::optional<MountRotations> LShipOrigins, RShipOrigin;
  // The mounting point in use on each stand, -1 before a model was put there.
  int curLAchor = -1, curRAchor = -1;
  std::optional<Model> LSModel, RSModel;
  bool active = false;
  // Whether a model template can be rented (the shipyard view asks the template cache);
  // none: every one can.
  std::function<bool(const std::string&)> rentable;

  void InitShipCameraView(plat::Vector2 leftTopLeft, plat::Vector2 leftBottomRight, plat::Vector2 rightTopLeft,
                          plat::Vector2 rightBottomRight);
  void ShowStage() { active = true; }
  // Both stands hidden, every model gone, the stage inactive; the kept rotations stay.
  void HideStage();
  void changeModel(const std::string& name);
  void nextModel();
  void ReturnMode(std::optional<Model> model);
  // A parked or new model placed at the point, with its rotation and scale one.
  std::optional<Model> GetModel(const std::string& name, const Point& parent);
  void ClearCache();
  // The first time: keeps every mounting point's rotation; later: turns them back to it.
  void ShowEquipShip();
  void HideEquipShip();
  void SetLeftShipModel(const std::string& name) { setStandModel(LSModel, curLAchor, LShipAnchor, name); }
  void SetRightShipModel(const std::string& name) { setStandModel(RSModel, curRAchor, RShipAnchor, name); }
  void HideRightShip(const std::string& name);
  // The mounting point (0 to 2, on either stand) of the name's size group; a name
  // in no group uses point 1.
  static int GetAnchor(const std::string& name);
  bool IsMax() const { return changeQueue.size() > 3; }
  // Ends a glide at once, as on arrival.
  void OnShipFinish();
  // One frame: the stands' models turn on their mounting points, a glide moves on.
  void Update(float deltaTime);

  // The name shown at the show point, empty when none.
  std::string shownName() const { return _cacheModel_1 ? _cacheModel_1->name : std::string(); }
  std::string incomingName() const { return _cacheModel_2 ? _cacheModel_2->name : std::string(); }

 private:
  // speed to the power, capped; a factor that is not finite counts as 1.
  float glideFactor(std::size_t exponent) const;
  void setStandModel(std::optional<Model>& model, int& mount, const Mounts& mounts, const std::string& name);
  void arrive();
};
