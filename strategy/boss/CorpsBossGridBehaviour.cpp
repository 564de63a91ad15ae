#include "strategy/boss/CorpsBossGridBehaviour.h"

#include "platform/core/GameObject.h"

void CorpsBossGridBehaviour::Init(const Proto::CorpsBossGrid& cell) {
  m_Data = cell;
  m_ObjTran = gameObject().FindChild("Ship");
  m_TextMesh = gameObject().FindChild("coordinate");
}
