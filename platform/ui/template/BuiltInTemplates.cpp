// The toolkit's component classes as templates name them, with the fields each reads.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Collider.h"
#include "platform/ui/DragDropItem.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localize.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/WrapList.h"
#include "platform/ui/binding/CappedTextBinding.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/ColorBinding.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/EnabledBinding.h"
#include "platform/ui/binding/FadeVisibilityBinding.h"
#include "platform/ui/binding/InputBinding.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/binding/SliderBinding.h"
#include "platform/ui/binding/SpriteBinding.h"
#include "platform/ui/binding/TextBinding.h"
#include "platform/ui/binding/ValueFormat.h"
#include "platform/ui/binding/ToggleBinding.h"
#include "platform/ui/binding/VisibilityBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/template/ToolkitFields.h"
#include "platform/ui/tween/PlayTween.h"
#include "platform/ui/tween/Tweens.h"

namespace plat::ui {

namespace detail {

namespace {

// An anchor is an object of its own inside the widget's fields. When it is absent, or is not an
// object, the anchor is left untouched. The nested reader keeps the same object and root, so paths
// inside it lead to the same places as paths in the widget's own fields.
void readAnchor(FieldReader& f, std::string_view key, Widget::AnchorPoint& anchor) {
  std::optional<FieldReader> anchorFields = f.nested(key);
  if (!anchorFields) return;
  anchorFields->read("target", anchor.target);
  anchorFields->read("relative", anchor.relative);
  anchorFields->read("absolute", anchor.absolute);
}

}  // namespace
}  // namespace detail

// The settings shared by the plain widget, label, sprite and texture readers. Label and Sprite
// call this first and then read their own fields, so a field added here becomes readable on all
// four.
void ReadWidgetFields(Widget& w, FieldReader& f) {
  f.read("color", w.color);
  // "alpha" is read after "color" and wins over the colour's own alpha: color [1, 0, 0] sets alpha
  // 1, and "alpha": 0.5 then makes it 0.5. Without "alpha" the local still holds the colour's
  // alpha, and writing it back changes nothing.
  float alpha = w.color.a;
  f.read("alpha", alpha);
  w.color.a = alpha;
  f.read("depth", w.depth);
  f.read("width", w.width);
  f.read("height", w.height);
  // The strings are what templates write, so changing one breaks the templates that use it, while
  // the enumerators can be renamed freely. The same goes for the other name tables below.
  f.read("pivot", w.pivot,
         {{"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight}, {"Left", Pivot::Left},
          {"Center", Pivot::Center}, {"Right", Pivot::Right}, {"BottomLeft", Pivot::BottomLeft},
          {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight}});
  detail::readAnchor(f, "leftAnchor", w.leftAnchor);
  detail::readAnchor(f, "rightAnchor", w.rightAnchor);
  detail::readAnchor(f, "bottomAnchor", w.bottomAnchor);
  detail::readAnchor(f, "topAnchor", w.topAnchor);
}

// The timing settings common to the tweens. The readers of the concrete tweens call this before
// reading their own end points.
void ReadTweenerFields(Tweener& t, FieldReader& f) {
  using tween::Ease;
  f.read("method", t.method,
         {{"Linear", Ease::Linear}, {"EaseInQuad", Ease::EaseInQuad}, {"EaseOutQuad", Ease::EaseOutQuad},
          {"EaseInOutQuad", Ease::EaseInOutQuad}, {"EaseInCubic", Ease::EaseInCubic},
          {"EaseOutCubic", Ease::EaseOutCubic}, {"EaseInOutCubic", Ease::EaseInOutCubic},
          {"EaseInSine", Ease::EaseInSine}, {"EaseOutSine", Ease::EaseOutSine},
          {"EaseInOutSine", Ease::EaseInOutSine}, {"EaseOutBack", Ease::EaseOutBack},
          {"EaseInBounce", Ease::EaseInBounce}, {"EaseOutBounce", Ease::EaseOutBounce}});
  f.read("style", t.style, {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop}, {"PingPong", TweenStyle::PingPong}});
  f.read("duration", t.duration);
  f.read("delay", t.delay);
  f.read("ignoreTimeScale", t.ignoreTimeScale);
  f.read("tweenGroup", t.tweenGroup);
}

// Position has a reader of its own instead of using registerFromTo because it has one field more,
// worldSpace.
void ReadTweenPositionFields(TweenPosition& t, FieldReader& f) {
  ReadTweenerFields(t, f);
  f.read("from", t.from);
  f.read("to", t.to);
  f.read("worldSpace", t.worldSpace);
}

void ReadGridFields(Grid& g, FieldReader& f) {
  f.read("arrangement", g.arrangement, {{"Horizontal", GridArrangement::Horizontal}, {"Vertical", GridArrangement::Vertical}});
  f.read("sorting", g.sorting,
         {{"None", GridSorting::None}, {"Alphabetic", GridSorting::Alphabetic}, {"Horizontal", GridSorting::Horizontal},
          {"Vertical", GridSorting::Vertical}, {"Custom", GridSorting::Custom}});
  f.read("cellWidth", g.cellWidth);
  f.read("cellHeight", g.cellHeight);
  f.read("maxPerLine", g.maxPerLine);
  f.read("hideInactive", g.hideInactive);
}

// Registered for both WrapList and MultiRowWrapContent, so a field added here is read for both
// names.
void ReadWrapListFields(WrapList& w, FieldReader& f) {
  f.read("itemSize", w.itemSize);
  f.read("minIndex", w.minIndex);
  f.read("maxIndex", w.maxIndex);
}

// Serves ProgressBar and Slider alike. The value goes in last, through its setter, so the widgets,
// the direction and the number of steps are already in place when setValue runs.
void ReadProgressBarFields(ProgressBar& b, FieldReader& f) {
  f.read("foregroundWidget", b.foregroundWidget);
  f.read("backgroundWidget", b.backgroundWidget);
  f.read("thumb", b.thumb);
  f.read("fillDirection", b.fillDirection,
         {{"LeftToRight", BarDirection::LeftToRight}, {"RightToLeft", BarDirection::RightToLeft},
          {"BottomToTop", BarDirection::BottomToTop}, {"TopToBottom", BarDirection::TopToBottom}});
  f.read("numberOfSteps", b.numberOfSteps);
  // Starting from the current value means that a template without "value" sets the bar to what it
  // already had; setValue is called in either case.
  float value = b.value();
  f.read("value", value);
  b.setValue(value);
}

namespace detail {
namespace {

using R = TemplateRegistry;

// Ties each template name to a component class and the function that reads its fields. Handing a
// member straight to read keeps its built-in value when the field is absent or of the wrong kind.
// Values behind a setter go through a local that starts from the current value, which has the same
// effect. A name registered without a reader takes no fields.
void registerWidgets() {
  R::Register<Widget>("Widget", ReadWidgetFields);
  R::Register<Label>("Label", [](Label& l, FieldReader& f) {
    ReadWidgetFields(l, f);
    // A template's fixed text may name its words by "$key$", as bound formats do; they
    // are looked up in the selected language as the label is made.
    f.read("text", l.text);
    // The keys are replaced in the stored text, so the label holds the finished words and not the
    // keys. This also runs when the template gives no text; text without a '$' comes back
    // unchanged.
    l.text = LocalizeKeys(l.text);
    f.read("fontSize", l.fontSize);
    f.read("supportEncoding", l.supportEncoding);
    f.read("wrapAtWidth", l.wrapAtWidth);
    f.read("alignment", l.alignment,
           {{"Automatic", TextAlignment::Automatic}, {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center},
            {"Right", TextAlignment::Right}, {"Justified", TextAlignment::Justified}});
  });
  R::Register<Sprite>("Sprite", [](Sprite& s, FieldReader& f) {
    ReadWidgetFields(s, f);
    // The name and the fill amount are changed through their setters, the type and the direction
    // directly. An absent "spriteName" hands the sprite its present name again.
    std::string name = s.spriteName();
    f.read("spriteName", name);
    s.setSpriteName(std::move(name));
    f.read("spriteType", s.type,
           {{"Simple", SpriteType::Simple}, {"Sliced", SpriteType::Sliced}, {"Tiled", SpriteType::Tiled},
            {"Filled", SpriteType::Filled}});
    f.read("fillDirection", s.fillDirection,
           {{"Horizontal", FillDirection::Horizontal}, {"Vertical", FillDirection::Vertical},
            {"Radial90", FillDirection::Radial90}, {"Radial180", FillDirection::Radial180},
            {"Radial360", FillDirection::Radial360}});
    float fill = s.fillAmount;
    f.read("fillAmount", fill);
    s.setFillAmount(fill);
    f.read("invert", s.invert);
  });
  R::Register<Texture>("Texture", ReadWidgetFields);
  // A panel does not go through ReadWidgetFields: it has its own alpha and depth, and fields such
  // as "width" or "pivot" are not read for it.
  R::Register<Panel>("Panel", [](Panel& p, FieldReader& f) {
    f.read("alpha", p.alpha);
    f.read("depth", p.depth);
    f.read("clipping", p.clipping,
           {{"None", Clipping::None}, {"Clip", Clipping::Clip}, {"ConstrainButDontClip", Clipping::ConstrainButDontClip}});
    f.read("baseClipRegion", p.baseClipRegion);
    f.read("clipOffset", p.clipOffset);
    f.read("clipSoftness", p.clipSoftness);
  });
  R::Register<Collider>("Collider", [](Collider& c, FieldReader& f) {
    f.read("center", c.center);
    f.read("size", c.size);
  });
  R::Register<Button>("Button", [](Button& b, FieldReader& f) {
    // The setter is called only when the outcome is false. "isEnabled": true makes no call, so it
    // does not by itself switch on a button that is already disabled.
    bool enabled = b.isEnabled();
    f.read("isEnabled", enabled);
    if (!enabled) b.setIsEnabled(false);
  });
  R::Register<EventListener>("EventListener");
  R::Register<UiCamera>("UiCamera", [](UiCamera& c, FieldReader& f) {
    f.read("depth", c.depth);
    f.read("orthographicSize", c.orthographicSize);
    f.read("cullingMask", c.cullingMask);
    f.read("eventReceiverMask", c.eventReceiverMask);
    f.read("useEvents", c.useEvents);
    f.read("dragThreshold", c.dragThreshold);
    f.read("tooltipDelay", c.tooltipDelay);
  });
  R::Register<UiRoot>("UiRoot", [](UiRoot& root, FieldReader& f) {
    // Each setter is called only when the template really changes the number, so a root that names
    // its existing size triggers nothing. The width is read after the height has been applied.
    int height = root.manualHeight();
    f.read("manualHeight", height);
    if (height != root.manualHeight()) root.setManualHeight(height);
    int width = root.manualWidth();
    f.read("manualWidth", width);
    if (width != root.manualWidth()) root.setManualWidth(width);
  });
  R::Register<Typewriter>("Typewriter", [](Typewriter& t, FieldReader& f) { f.read("charsPerSecond", t.charsPerSecond); });
  R::Register<Localize>("Localize", [](Localize& l, FieldReader& f) { f.read("key", l.key); });
}

// Components that scroll, arrange or move their children. DragScrollView and DragDropRoot are
// registered by name alone, so fields given to them in a template are not read.
void registerContainers() {
  R::Register<ScrollView>("ScrollView", [](ScrollView& s, FieldReader& f) {
    f.read("movement", s.movement,
           {{"Horizontal", Movement::Horizontal}, {"Vertical", Movement::Vertical},
            {"Unrestricted", Movement::Unrestricted}, {"Custom", Movement::Custom}});
    f.read("customMovement", s.customMovement);
    f.read("dragEffect", s.dragEffect,
           {{"None", DragEffect::None}, {"Momentum", DragEffect::Momentum},
            {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
    f.read("restrictWithinPanel", s.restrictWithinPanel);
    f.read("disableDragIfFits", s.disableDragIfFits);
  });
  R::Register<DragScrollView>("DragScrollView");
  R::Register<Grid>("Grid", ReadGridFields);
  R::Register<Table>("Table", [](Table& t, FieldReader& f) {
    f.read("columns", t.columns);
    f.read("padding", t.padding);
    f.read("sorting", t.sorting, {{"None", TableSorting::None}, {"Alphabetic", TableSorting::Alphabetic}});
    f.read("hideInactive", t.hideInactive);
  });
  R::Register<WrapList>("WrapList", ReadWrapListFields);
  R::Register<MultiRowWrapContent>("MultiRowWrapContent", ReadWrapListFields);
  R::Register<CenterOnChild>("CenterOnChild", [](CenterOnChild& c, FieldReader& f) { f.read("springStrength", c.springStrength); });
  R::Register<DragDropItem>("DragDropItem", [](DragDropItem& d, FieldReader& f) {
    f.read("restriction", d.restriction,
           {{"None", DragRestriction::None}, {"Horizontal", DragRestriction::Horizontal},
            {"Vertical", DragRestriction::Vertical}});
    f.read("interactable", d.interactable);
  });
  R::Register<DragDropContainer>("DragDropContainer",
                                 [](DragDropContainer& c, FieldReader& f) { f.read("reparentTarget", c.reparentTarget); });
  R::Register<DragDropRoot>("DragDropRoot");
}

// Controls the player operates. Fields that depend on others are read after them, so the order
// inside a reader matters here.
void registerControls() {
  R::Register<ProgressBar>("ProgressBar", ReadProgressBarFields);
  // A slider is read as the progress bar it derives from and adds no fields of its own.
  R::Register<Slider>("Slider", [](Slider& s, FieldReader& f) { ReadProgressBarFields(s, f); });
  R::Register<Toggle>("Toggle", [](Toggle& t, FieldReader& f) {
    f.read("group", t.group);
    f.read("activeSprite", t.activeSprite);
    // This only records the wish; the reader itself does not switch the toggle or notify anyone.
    f.read("startsActive", t.startsActive);
    f.read("optionCanBeNone", t.optionCanBeNone);
  });
  R::Register<ColorPicker>("ColorPicker");
  R::Register<TextInput>("TextInput", [](TextInput& i, FieldReader& f) {
    f.read("label", i.label);
    f.read("defaultText", i.defaultText);
    i.defaultText = LocalizeKeys(i.defaultText);  // as a label's fixed text
    f.read("characterLimit", i.characterLimit);
    f.read("validation", i.validation,
           {{"None", InputValidation::None}, {"Integer", InputValidation::Integer}, {"Float", InputValidation::Float},
            {"Alphanumeric", InputValidation::Alphanumeric}, {"Name", InputValidation::Name}});
    f.read("inputType", i.inputType, {{"Standard", InputType::Standard}, {"Password", InputType::Password}});
    // The value is set after the character limit, validation and input type, so that those are
    // already in place when setValue runs. The local starts empty and an empty text is not set: a
    // template can give an input a starting value, but "value": "" leaves it as it was.
    std::string value;
    f.read("value", value);
    if (!value.empty()) i.setValue(value);
    // After the value: building the input sends no change.
    f.read("changeMessage", i.changeMessage);
    f.read("changeTarget", i.changeTarget);
  });
}

// A property tween: the common settings and its from/to.
template <class T>
void registerFromTo(const char* name) {
  // Fits a tweener type whose from and to have a type FieldReader can read; the types of those
  // members choose the overload. A tween with further fields needs its own reader, as
  // TweenPosition has. The name is passed in because it is what templates write and cannot be
  // taken from T.
  R::Register<T>(name, [](T& t, FieldReader& f) {
    ReadTweenerFields(t, f);
    f.read("from", t.from);
    f.read("to", t.to);
  });
}

// The tweens, the component that plays them, and the audio source. The first six share
// ReadTweenerFields, so they take the same timing fields.
void registerTweens() {
  R::Register<TweenPosition>("TweenPosition", ReadTweenPositionFields);
  registerFromTo<TweenScale>("TweenScale");
  registerFromTo<TweenRotation>("TweenRotation");
  registerFromTo<TweenAlpha>("TweenAlpha");
  registerFromTo<TweenColor>("TweenColor");
  registerFromTo<TweenSize>("TweenSize");
  // PlayTween is not read as a tweener: "duration", "delay" and the other timing fields belong on
  // the tweens themselves.
  R::Register<PlayTween>("PlayTween", [](PlayTween& p, FieldReader& f) {
    f.read("tweenTarget", p.tweenTarget);
    f.read("tweenGroup", p.tweenGroup);
    f.read("trigger", p.trigger, {{"None", PlayTrigger::None}, {"OnClick", PlayTrigger::OnClick}});
    f.read("playDirection", p.playDirection,
           {{"Reverse", PlayDirection::Reverse}, {"Toggle", PlayDirection::Toggle}, {"Forward", PlayDirection::Forward}});
    f.read("resetOnPlay", p.resetOnPlay);
    f.read("includeChildren", p.includeChildren);
    f.read("enableThenPlay", p.enableThenPlay);
    f.read("disableWhenFinished", p.disableWhenFinished,
           {{"DoNotDisable", DisableCondition::DoNotDisable}, {"DisableAfterForward", DisableCondition::DisableAfterForward},
            {"DisableAfterReverse", DisableCondition::DisableAfterReverse}});
  });
  R::Register<audio::AudioSource>("AudioSource", [](audio::AudioSource& a, FieldReader& f) {
    f.read("loop", a.loop);
    f.read("mute", a.mute);
    f.read("playOnAwake", a.playOnAwake);
    float volume = a.volume();
    f.read("volume", volume);
    a.setVolume(volume);
    // The clip is built here from its name and length, a new AudioClip for each source. "clip":
    // "tap" with "clipLength": 0.5 gives a clip of length 0.5; without a length it gets 0. A
    // length without a clip name has no effect, and the source keeps the clip it had.
    std::string clip;
    float length = 0.0f;
    f.read("clip", clip);
    f.read("clipLength", length);
    if (!clip.empty()) a.clip = std::make_shared<audio::AudioClip>(audio::AudioClip{clip, length});
  });
}

void registerBindings() {
  // Takes the base class so that the bindings below can share it. The small readers are captured
  // by value where they are reused, since a reference to a local of this function would dangle
  // once it returns.
  auto path = [](BindingComponent& b, FieldReader& f) { f.read("path", b.path); };
  // The data context is registered without a reader, so even "path" is not read for it.
  R::Register<DataContext>("DataContext");
  // Kept as a named reader because the capped binding reads the same fields and then adds its
  // limit.
  auto text = [path](TextBinding& b, FieldReader& f) {
    path(b, f);
    f.read("format", b.format);
    f.read("localize", b.localize);
    f.read("escape", b.escape);
  };
  R::Register<TextBinding>("TextBinding", text);
  R::Register<CappedTextBinding>("CappedTextBinding", [text](CappedTextBinding& b, FieldReader& f) {
    text(b, f);
    f.read("characterLimit", b.characterLimit);
  });
  R::Register<SpriteBinding>("SpriteBinding", [path](SpriteBinding& b, FieldReader& f) {
    path(b, f);
    f.read("format", b.format);
  });
  R::Register<ColorBinding>("ColorBinding", path);
  // Shared with the fading binding below. "invert" applies in both modes, whether the property is
  // read as a bool or compared with "equals".
  auto visibility = [path](VisibilityBinding& b, FieldReader& f) {
    path(b, f);
    f.read("invert", b.invert);
    // The check comes first because at() throws on a missing key. Without "equals" the list stays
    // as it was, and while it is empty the property is read as a bool.
    if (f.has("equals")) {
      // One text, or a list of texts any of which shows the object.
      const auto& given = f.json().at("equals");
      // "equals": "2" gives the list {"2"}, and "equals": ["2", "3"] gives both texts. The JSON is
      // looked at directly because the two forms need different overloads of read.
      if (given.is_array()) {
        f.read("equals", b.equals);  // a list with a non-text is reported there and sets nothing
      } else {
        std::string equals;
        f.read("equals", equals);  // a non-text is reported there and sets nothing
        // The kind is tested, not whether the text is empty. "equals": "" must become a list
        // holding one empty text, which matches a value whose text is empty; an empty list would
        // switch the binding to reading a bool. A number here must not leave {""} behind either.
        if (given.is_string()) b.equals = {equals};
      }
    }
  };
  R::Register<VisibilityBinding>("VisibilityBinding", visibility);
  // Reads all that a plain visibility binding reads, "equals" included, and then the length of the
  // fade.
  R::Register<FadeVisibilityBinding>("FadeVisibilityBinding", [visibility](FadeVisibilityBinding& b, FieldReader& f) {
    visibility(b, f);
    f.read("duration", b.duration);
  });
  // Takes "invert" but not "equals", so it does not reuse the visibility reader.
  R::Register<EnabledBinding>("EnabledBinding", [path](EnabledBinding& b, FieldReader& f) {
    path(b, f);
    f.read("invert", b.invert);
  });
  // This binding and the next three need nothing but the path of their property or command.
  R::Register<ToggleBinding>("ToggleBinding", path);
  R::Register<SliderBinding>("SliderBinding", path);
  R::Register<InputBinding>("InputBinding", path);
  R::Register<ClickCommandBinding>("ClickCommandBinding", path);
  // Besides the path, this reads how the items are made, where they go and how a click selects
  // one. Fields left out keep the defaults of the binding.
  R::Register<ItemsSourceBinding>("ItemsSourceBinding", [path](ItemsSourceBinding& b, FieldReader& f) {
    path(b, f);
    f.read("itemTemplate", b.itemTemplate);
    f.read("container", b.container);
    f.read("selectOnClick", b.selectOnClick);
    f.read("selectCommand", b.selectCommand);
    f.read("nameByPosition", b.nameByPosition);
  });
}

}  // namespace

// Makes the built-in names known to the registry. It has to run before a template that uses one of
// them is built. No name occurs in two groups, so the groups do not depend on their order.
void RegisterBuiltInTemplates() {
  registerWidgets();
  registerContainers();
  registerControls();
  registerTweens();
  registerBindings();
}

}  // namespace detail
}  // namespace plat::ui
