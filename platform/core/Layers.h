#pragma once
// Layers over a whole tree: an object made at run time under a UI root takes that
// root's layer for itself and everything below it, so the camera that shows the
// root shows and hits it too.
namespace plat {

class GameObject;

// Sets the layer of the object and of every descendant, inactive ones included.
void SetLayerOverTree(GameObject& object, int layer);

}  // namespace plat
