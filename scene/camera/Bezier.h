#pragma once
// Curved lines drawn into line renderers: one arc lifted above its chord and optionally
// turned about it (Bezier), a pair of such arcs drawn once (BezierManager), one redrawn
// every frame (BezierEditor), and a chain of cubic curves through control objects
// (MultiBezier).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class Bezier : public plat::Behaviour {
 public:
  plat::Ref<plat::LineRenderer> lineRenderer;
  int SEGMENT_COUNT = 50;

  // The arc from p1 to p2 through a control point at height `high` above the chord's
  // middle, turned by `angle` degrees about the chord.
  void DrawCurve(const plat::Vector3& p1, const plat::Vector3& p2, int high, int angle);
  static plat::Vector3 CalculateCubicBezierPoint(float t, const plat::Vector3& p1, const plat::Vector3& control,
                                                 const plat::Vector3& p2);
  // p turned about the unit axis o (through the origin) by the angle of cosine c, sine s.
  static plat::Vector3 RotateAroundVector(const plat::Vector3& p, const plat::Vector3& o, float c, float s);
};

class BezierManager : public plat::Behaviour {
 public:
  static inline plat::Ref<BezierManager> Instance;

  plat::Vector3 startPoint;
  plat::Vector3 endPoint;
  int high = 0;
  plat::Ref<plat::GameObject> lineRender;
  plat::Ref<plat::GameObject> lineRender2;
  int angle = 90;

  void DrawCurveLine(const plat::Vector3& from, const plat::Vector3& to);
  void Awake() override { Instance = plat::Ref<BezierManager>(this); }
  void Start() override { DrawCurveLine(startPoint, endPoint); }
};

class BezierEditor : public plat::Behaviour {
 public:
  plat::Vector3 startPoint;
  plat::Vector3 endPoint;
  int high = 0;
  plat::Ref<plat::GameObject> line;
  std::shared_ptr<plat::Material> lineMaterial;
  plat::Color lineColor;
  std::string lineTexture;
  plat::Ref<Bezier> b;
  int angle = 0;

  void DrawCurveLine(const plat::Vector3& from, const plat::Vector3& to);
  void Start() override;
  void Update() override;
};

class MultiBezier : public plat::Behaviour {
 public:
  std::vector<plat::Ref<plat::GameObject>> controlPoints;
  plat::Ref<plat::LineRenderer> lineRenderer;
  int curveCount = 0;
  int layerOrder = 0;
  int SEGMENT_COUNT = 50;

  void DrawCurve();
  static plat::Vector3 CalculateCubicBezierPoint(float t, const plat::Vector3& p0, const plat::Vector3& p1,
                                                 const plat::Vector3& p2, const plat::Vector3& p3);
  void Start() override;
  void Update() override { DrawCurve(); }
};

// A ranged value's bounds, for fields that take one.
struct MinMaxRangeAttribute {
  MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}
  float minLimit;
  float maxLimit;
};
