#pragma once
// CorpsBossGridBehaviour: one cell of the boss map ("BossMapGrid"): the cell's record,
// its model under "Ship" and the scene text "coordinate". Main thread only.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"

class CorpsBossGridBehaviour : public plat::Behaviour {
 public:
  static constexpr const char* kComponentName = "CorpsBossGridBehaviour";

  plat::Ref<plat::GameObject> m_ObjTran;
  plat::Ref<plat::GameObject> m_TextMesh;
  Proto::CorpsBossGrid m_Data;

  // Stores the cell and finds "Ship" and "coordinate".
  void Init(const Proto::CorpsBossGrid& cell);
};
