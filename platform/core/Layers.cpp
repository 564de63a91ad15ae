/*
 * Sets one layer on an object, then recurses through its children, parents before descendants.
 */
#include "platform/core/Layers.h"

#include "platform/core/GameObject.h"

namespace plat {

void SetLayerOverTree(GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) SetLayerOverTree(*object.GetChild(i), layer);
}

}  // namespace plat
