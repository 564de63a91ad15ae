/*
 * Ties template names to component types and, for those with settings, to a function that copies
 * template fields into the component's members. The names and keys are plain strings that
 * templates must match exactly, so renaming a member is free but renaming a key is not. Components
 * registered by name alone take no values from a template here.
 */
#include "battle/session/scripts/SceneScriptComponents.h"

#include "battle/session/scripts/DrawTool.h"
#include "battle/session/scripts/SceneLifetimes.h"
#include "battle/session/scripts/SceneLooks.h"
#include "battle/session/scripts/SceneMovers.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

using plat::ui::FieldReader;
using plat::ui::TemplateRegistry;

// An absent key leaves the member's initialiser in force: an AutoDestroy without "time" keeps its
// 2 seconds.
template <class T>
void readIf(FieldReader& fields, std::string_view key, T& out) {
  if (fields.has(key)) fields.read(key, out);
}

}  // namespace

void RegisterSceneScriptComponents() {
  TemplateRegistry::Register<AutoDestroy>("AutoDestroy",
                                          [](AutoDestroy& c, FieldReader& f) { readIf(f, "time", c.time); });
  TemplateRegistry::Register<FollowDestroy>("FollowDestroy");
  TemplateRegistry::Register<DelayObject>("DelayObject");
  TemplateRegistry::Register<ShowMissileEffect>("ShowMissileEffect");
  // The beam's offset is not read, since Awake overwrites it with a random one.
  TemplateRegistry::Register<Laser>("Laser", [](Laser& c, FieldReader& f) {
    readIf(f, "AnimateUV", c.AnimateUV);
    readIf(f, "UVTime", c.UVTime);
  });
  TemplateRegistry::Register<Move>("Move", [](Move& c, FieldReader& f) {
    readIf(f, "speed", c.speed);
    readIf(f, "start", c.start);
    readIf(f, "mid", c.mid);
    readIf(f, "end", c.end);
    readIf(f, "interval", c.interval);
  });
  TemplateRegistry::Register<MoveDistance>("MoveDistance", [](MoveDistance& c, FieldReader& f) {
    readIf(f, "targetPos", c.targetPos);
    readIf(f, "speed", c.speed);
    readIf(f, "delayTime", c.delayTime);
  });
  // The stage lists are not read here; they must be filled before Awake, which finishes the
  // movement at once when accelerate is empty.
  TemplateRegistry::Register<MoveShip>("MoveShip", [](MoveShip& c, FieldReader& f) {
    readIf(f, "delayTime", c.delayTime);
    readIf(f, "isDistance", c.isDistance);
  });
  // A template's isClip lasts only until Start, which sets it to true.
  TemplateRegistry::Register<SliceObject>("SliceObject", [](SliceObject& c, FieldReader& f) {
    readIf(f, "isClip", c.isClip);
    readIf(f, "planePreviewSize", c.planePreviewSize);
    readIf(f, "plane1Position", c.plane1Position);
    readIf(f, "plane1Rotation", c.plane1Rotation);
  });
  TemplateRegistry::Register<ShowFightInfo>("ShowFightInfo");
  TemplateRegistry::Register<LookPoint>("LookPoint");
  TemplateRegistry::Register<LookTarget>("LookTarget");
  TemplateRegistry::Register<MovePoint>("MovePoint");
  TemplateRegistry::Register<DebugDistanceAngle>("DebugDistanceAngle", [](DebugDistanceAngle& c, FieldReader& f) {
    readIf(f, "modelName", c.modelName);
    readIf(f, "animationName", c.animationName);
    readIf(f, "time", c.time);
    // Held as a plain number; DrawType lists the values, such as 1 for DrawCircle.
    readIf(f, "drawType", c.drawType);
    readIf(f, "distance", c.distance);
    readIf(f, "angle", c.angle);
    readIf(f, "radius", c.radius);
    readIf(f, "length", c.length);
    readIf(f, "width", c.width);
  });
}
