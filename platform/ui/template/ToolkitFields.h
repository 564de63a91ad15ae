#pragma once
// The template fields of toolkit classes that game classes derive from (a grid with its
// own sort, a position tween held to one axis, a wrap-around list with its own hook):
// a derived class's reader calls its base's first.
//
//   TemplateRegistry::Register<MyUIGrid>("MyUIGrid", [](MyUIGrid& g, FieldReader& f) {
//     ReadGridFields(g, f);
//     f.read("customSortType", g.customSortType, {...});
//   });
#include "platform/ui/template/FieldReader.h"

namespace plat::ui {

class Widget;
class Tweener;
class TweenPosition;
class Grid;
class WrapList;
class ProgressBar;

void ReadWidgetFields(Widget& widget, FieldReader& fields);
// Method, style, duration, delay, ignoreTimeScale, tweenGroup.
void ReadTweenerFields(Tweener& tween, FieldReader& fields);
// The tweener's fields with from, to and worldSpace.
void ReadTweenPositionFields(TweenPosition& tween, FieldReader& fields);
void ReadGridFields(Grid& grid, FieldReader& fields);
void ReadWrapListFields(WrapList& list, FieldReader& fields);
void ReadProgressBarFields(ProgressBar& bar, FieldReader& fields);

}  // namespace plat::ui
