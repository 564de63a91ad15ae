#pragma once
// CorpsBossGridBehaviour: one cell of the boss map ("BossMapGrid"): the cell's record,
// its model under "Ship" (the corps base, a fortress or a colonize-ship model), the
// scene text "coordinate" over a member's ship and the card pinned over the cell (the
// boss, a monster, a member or a fortress part, bound when the card calls BindBossInfo).
// It listens to the map's taps and the one-cell pushes while it is enabled. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/math/Vector3.h"
#include "proto/Object.pb.h"
#include "ui/services/anchored/DUIAdapter.h"

class ColonizeShipBehaviour;
namespace plat::bind {
class Context;
}
namespace plat::ui {
class Label;
}

class CorpsBossGridBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  static constexpr const char* kComponentName = "CorpsBossGridBehaviour";
  static constexpr std::int32_t DefendType_Defend = 1, DefendType_Attack = 2, DefendType_Choose = 3;
  // Cell types.
  static constexpr std::int32_t Type_MineBase = 0, Type_Member = 1, Type_Monster = 2, Type_Fortress = 3;
  // Battle types of the manager's AttackMonster.
  static constexpr std::int32_t Battle_Fortress = 0, Battle_Ship = 1, Battle_Colonize = 2;
  // Where the cards of the two right-hand columns sit from their anchor.
  static constexpr plat::Vector3 kRightColumnOffset{-0.6f, -0.15f, 0.0f};
  static constexpr float kBossDestroyScale = 12.0f, kDestroyScale = 6.0f;
  static constexpr const char* kDestroyEffect = "Monster_Destroy_Effect";
  static constexpr const char* kDestroySound = "effect_destroy_colonize";
  static constexpr const char* kAwardItem = "BossMonsterAwardItem";

  plat::Vector3 mineBaseScale{0.6f, 0.6f, 0.6f};
  plat::Vector3 bossScale{5.0f, 5.0f, 5.0f};
  plat::Vector3 colonizeDefScale{3.0f, 3.0f, 3.0f};
  plat::Vector3 colonizeAtkScale{2.0f, 2.0f, 2.0f};
  plat::Vector3 fortressScale{0.8f, 0.8f, 0.8f};

  plat::Ref<plat::GameObject> m_ObjTran;
  plat::Ref<DUIAdapter> m_Adapter;
  Proto::CorpsBossGrid m_Data;
  plat::Ref<ColonizeShipBehaviour> m_ColonizeshipBehaviour;
  // "coordinate" and the text it shows (the platform draws no scene text).
  plat::Ref<plat::GameObject> m_TextMesh;
  std::string m_TextMeshText;

  // The card's parts, found when it is bound.
  struct Card {
    plat::Ref<plat::GameObject> boss, littleMonster, corpsMember, fortress;
    plat::Ref<plat::GameObject> bossAwards, monsterAwards, fortressAwards;
    plat::Ref<plat::ui::Label> bossName, bossTip, bossMembers;
    plat::Ref<plat::ui::Label> monsterName, monsterMembers;
    plat::Ref<plat::ui::Label> memberName, memberAttacked;
    plat::Ref<plat::ui::Label> fortressName, fortressLevel, fortressRemain;
  };
  Card card;

  CorpsBossGridBehaviour() = default;
  // A copy starts without the original's cell, model, card and listeners.
  CorpsBossGridBehaviour(const CorpsBossGridBehaviour& other);
  ~CorpsBossGridBehaviour() override;

  bool isMine() const { return m_Data.type() == Type_MineBase || m_Data.type() == Type_Member; }
  bool bound() const { return m_Adapter.get() != nullptr; }

  // Stores the cell and finds "Ship" and "coordinate".
  void Init(const Proto::CorpsBossGrid& cell);
  // The card's widgets exist: finds its parts, wires its buttons, makes the model and
  // fills the texts.
  void BindBossInfo(DUIAdapter& adapter);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  // The model of the cell's type under "Ship".
  void SetModel();
  // The ship model's scale and shape by the cell's stance.
  void SetColonizeBehaviourAni();
  // The card's texts and awards, or the member's scene text.
  void RefreshInfo();
  // One "BossMonsterAwardItem" per award of the cell under parent, made anew.
  void RefreshAwardList(plat::GameObject* parent);
  // Selects the cell: marker, E_ONCLICK_BOSS_MAP, and for a living enemy its card and
  // the camera's flight.
  void OnTap();
  // The model goes; with effects the destruction's sound and effect play first.
  void HandleDie(bool withEffects);

  void OnclickShipBattle();
  void OnclickColoBattle();
  void OnClickGotoBattle();

  void OnEnable() override;
  void OnDisable() override;
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;

 private:
  void hideCard();
  void showPart(plat::GameObject* shown);
  void onOtherTapped(const Proto::CorpsBossGrid& cell);
  void onMoveToPoint(std::int32_t x, std::int32_t y);
  void onRefreshOne(const Proto::CorpsBossGrid& cell);
  plat::GameObject* placeTemplate(const char* path, const plat::Vector3& scale);

  std::shared_ptr<plat::bind::Context> commands_;
  Messenger::Subscription tapped_, moved_, emptyTap_, refreshed_;
};
