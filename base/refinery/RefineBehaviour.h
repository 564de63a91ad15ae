#pragma once
// The object of one refinery on a colonize station's model: in the home scene, on the
// refinery screen's stage, in the defence layout editor and in battle. It is a fighting
// object whose record is its refinery row. Outside battle it shows a stock bar with a
// collect button, collects its stock when tapped and flies its dredgers; in battle only
// ships with a repair value get a dredger, and its destruction is recorded for the
// replay and reported to the server (never from a replay).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/refinery/DredgerBehaviour.h"
#include "battle/units/ColonizeRefinery.h"
#include "battle/units/FightBehavior.h"
#include "core/tables/rows/Refinery.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/gesture/Gesture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tween/PlayTween.h"
#include "battle/units/ShipState.h"
#include "ui/services/anchored/DUIAdapter.h"

class RefineBehaviour : public FightBehavior, public ColonizeRefinery {
 public:
  static constexpr const char* kStartPoint = "main/circle-big/StartPoint";
  static constexpr float kCollectEffectSeconds = 1.0f;
  // The animator state of the colonize ship's attack shape.
  static constexpr int kAttackShape = static_cast<int>(ShipState::Attack);

  // The refinery object tapped last for collecting.
  static inline plat::Ref<RefineBehaviour> currentSelect;

  std::shared_ptr<RefineBuilding> m_refine;
  std::vector<plat::Ref<DredgerBehaviour>> dredgers;
  std::vector<plat::Ref<plat::Renderer>> dredgersRenderer;
  plat::Ref<plat::GameObject> dredgerStartPoint;
  std::vector<plat::Ref<plat::Renderer>> renders;
  plat::Ref<plat::Animator> animator;
  plat::Ref<plat::phys::BoxCollider> collider;
  bool collectHulk = false;
  plat::Ref<DUIAdapter> refinebar;
  plat::Ref<plat::ui::PlayTween> tweener;
  plat::Ref<plat::ui::ProgressBar> m_resPercent;
  plat::Ref<plat::ui::Sprite> m_resIcon;
  plat::Ref<plat::ui::Sprite> collectSprite;
  plat::Ref<plat::ui::Button> collectButton;
  plat::Ref<plat::ui::Label> countEffect;
  plat::Ref<plat::GameObject> collectEffectObj;
  bool startJumpInEffect = false;
  plat::Vector3 m_gotoPos;
  float jumpSpeed = 10.0f;

  RefineBehaviour() { m_FightBehaviorType = FightBehaviorType::refine; }

  const std::shared_ptr<RefineBuilding>& refine() const { return m_refine; }

  // Binds the row once (later rows are ignored): outside battle the stock bar follows
  // the row's stock; with releaseDredgers the dredgers are released.
  void InitBuilding(const std::shared_ptr<RefineBuilding>& row, bool releaseDredgers);
  void refreshCollectTag();
  void refreshDredgers();
  void ReleaseDredgers();
  void SetAnimator(std::string_view name, int value) override;
  void StartMove();
  void collect();
  void CollectMyTypeRes();
  void collectSpaceHulk();
  void playJumpInEffect(const plat::Vector3& start, const plat::Vector3& end);
  void SetDredgesTBOribit(bool on);
  void SetDredgesEngineEffect(bool on);
  plat::GameObject* getRefineShipObj(std::int32_t shipUid) const;
  DredgerBehaviour* getDredgerByUID(std::int32_t shipUid) const;
  // Takes the row when it has this refinery's building type.
  void buidOverEvent(const std::shared_ptr<RefineBuilding>& row);
  bool PlayWarningEffect() const { return playWarningEffect_; }
  void PlayWarningEffect(bool on);

  void BindRefinebar(DUIAdapter& adapter);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  void OnTap(const plat::Gesture& gesture);

  void AddHideEffect(bool show) override;
  void AddEditHideEffect(bool show) override;
  Fightable* GetFightable() const override { return m_refine.get(); }
  void DieHandler() override;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  void onStockChanged(std::int32_t stock);
  void refreshBar(const std::string& icon, const plat::Color& color, float progress);
  void playCollectEffect(std::int32_t amount);
  void detachStock();
  bool outsideBattle() const;

  bool playWarningEffect_ = false;
  plat::RoutineHandle collectEffectWait_;
  plat::ui::Connection collectClick_;
};
