/*
 * Ties the type names written in template files to C++ component classes, with an optional reader
 * that copies fields from the file into the component. The registrations are split over four local
 * functions, which RegisterServiceComponents runs once per process; InstallUiServices runs it
 * first and then installs the visibility rules, the data recorder and the boot preloader.
 * Registering builds no component: the readers are handed over here and do their work when a
 * template's fields are applied. The type and field strings are a file format, so a class can be
 * renamed freely while its string must go on matching the template files.
 */
#include "ui/services/ServiceComponents.h"

#include <string>
#include <vector>

#include "core/boot/BootComponents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerJson.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Viewport.h"
#include "platform/ui/template/EngineFields.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/anchored/DUIAdapter.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/anchored/DynLayerViews.h"
#include "ui/services/anchored/DynSelectStarMap.h"
#include "ui/services/anchored/SUIManager.h"
#include "ui/services/binding/PlexoUtils.h"
#include "ui/services/binding/UIDataRecorder.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/preload/ResourcesPreloader.h"
#include "ui/services/preload/UIResourcesPreLoader.h"
#include "ui/services/scene/AdaptiveScreen.h"
#include "ui/services/sound/AudioAdapter.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/services/sound/PlayAud.h"
#include "ui/services/sound/VoiceAdapter.h"
#include "ui/services/tooltip/POP_ToolTip_View.h"
#include "ui/services/widgets/AchieveAnim.h"
#include "ui/services/widgets/BMTip.h"
#include "ui/services/widgets/Animations.h"
#include "ui/services/widgets/CenterOnClick.h"
#include "ui/services/widgets/ClickFeedback.h"
#include "ui/services/widgets/GridAndListExtensions.h"
#include "ui/services/widgets/ScrollAndLinks.h"
#include "ui/services/widgets/SortSid.h"

namespace {

using plat::ui::FieldReader;
using plat::ui::TemplateRegistry;

// Serves the view classes whose one template field is the object under "View", so T needs an
// accessible member of that name. Without the key the member keeps the value its class gave it.
template <class T>
void registerView(std::string type) {
  TemplateRegistry::Register<T>(std::move(type), [](T& view, FieldReader& f) {
    if (f.has("View")) f.read("View", view.View);
  });
}

// Reads an enum stored as text: it asks name for the text of each value from 0 to count - 1 and
// takes the first that matches. This spares a second table of strings, but a value outside that
// range can never be read. A text that matches none leaves out untouched, without a message.
template <class E>
void readTag(FieldReader& f, std::string_view key, E& out, std::string_view (*name)(E), int count) {
  // The presence test comes first, so the lookup by key is made only for a key that exists. A
  // number or null under the key is ignored just like an absent key.
  if (!f.has(key) || !f.json()[std::string(key)].is_string()) return;
  const std::string text = f.json()[std::string(key)].template get<std::string>();
  for (int value = 0; value < count; ++value) {
    if (name(static_cast<E>(value)) == text) {
      out = static_cast<E>(value);
      return;
    }
  }
}

void registerSound() {
  TemplateRegistry::Register<plat::ParticleSystem>("ParticleSystem", [](plat::ParticleSystem& p, FieldReader& f) {
    f.read("playOnAwake", p.playOnAwake);
    // A field behind a presence test keeps the component's own value when the file leaves it out,
    // because read is not called for it at all.
    if (f.has("loop")) f.read("loop", p.loop);
    if (f.has("duration")) f.read("duration", p.duration);
    if (f.has("startLifetime")) f.read("startLifetime", p.startLifetime);
  });
  // A type registered without a reader can still be named in a template, but nothing in its entry
  // is copied into the component by this code.
  TemplateRegistry::Register<plat::TrailRenderer>("TrailRenderer");
  TemplateRegistry::Register<AudioAdapter>("AudioAdapter", [](AudioAdapter& a, FieldReader& f) {
    if (f.has("audioSrc")) f.read("audioSrc", a.audioSrc);
    f.read("Volume", a.Volume);
    f.read("isMusic", a.isMusic);
    f.read("fadeInTime", a.fadeInTime);
    f.read("fadeOutTime", a.fadeOutTime);
    f.read("autoDestroy", a.autoDestroy);
  });
  TemplateRegistry::Register<VoiceAdapter>("VoiceAdapter");
  TemplateRegistry::Register<PlayAud>("PlayAud", [](PlayAud& p, FieldReader& f) { f.read("state", p.state); });
  TemplateRegistry::Register<BGMManager>("BGMManager", [](BGMManager& m, FieldReader& f) {
    // An absent key leaves the track list as it was, while a key holding an empty list clears it.
    if (!f.has("bgms")) return;
    // The file refers to the tracks as objects but the manager keeps their AudioAdapter
    // components, so the references are read into a temporary list and converted one by one.
    std::vector<plat::Ref<plat::GameObject>> tracks;
    f.read("bgms", tracks);
    m.bgms.clear();
    for (const auto& track : tracks) {
      AudioAdapter* adapter = track ? track->GetComponent<AudioAdapter>() : nullptr;
      if (track && !adapter) plat::log::warning("BGMManager: the track " + track->name() + " has no AudioAdapter");
      // An entry is added even when there is no adapter, so positions in bgms match those in the
      // file. With three tracks of which the second lacks an AudioAdapter, the list still has
      // three entries: index 1 is empty and the third track stays at index 2. Only a track that
      // exists without an adapter is warned about; an empty reference passes silently.
      m.bgms.emplace_back(adapter);
    }
  });
  TemplateRegistry::Register<ResourcesPreloader>("ResourcesPreloader");
  TemplateRegistry::Register<UIResourcesPreLoader>("UIResourcesPreLoader");
}

void registerAnchored() {
  TemplateRegistry::Register<DUIManager>("DUIManager");
  TemplateRegistry::Register<DUIAdapter>("DUIAdapter", [](DUIAdapter& a, FieldReader& f) {
    f.read("bindMethod", a.bindMethod);
    std::string perfab;
    f.read("uiPerfab", perfab);
    // The field holds a template path, which is resolved here straight from the package and not
    // through the cache of ResourcesLoader. A path that gives no template leaves uiPerfab null,
    // and DUIAdapter::init then makes no copy.
    if (!perfab.empty()) a.uiPerfab = LoadTemplateFromPackage(perfab);
    // The 14 is how many tags are tried, the values 0 to 13, so a tag added to the enum beyond
    // them is recognised only once this count grows too. An unknown text keeps the adapter's
    // default root.
    readTag(f, "root", a.root, &DUIManager::TagName, 14);
    f.read("hideEffect", a.hideEffect);
    f.read("defaultActive", a.defaultActive);
    f.read("offset", a.offset);
    f.read("useScaleEffect", a.useScaleEffect);
    f.read("scaleOffset", a.scaleOffset);
    f.read("ignoreZ", a.ignoreZ);
    // An anchor left unset here is filled in by DUIAdapter::Awake with the adapter's own object.
    if (f.has("AnchorTransfrom")) f.read("AnchorTransfrom", a.AnchorTransfrom);
    f.read("minAlpha", a.minAlpha);
    f.read("minScale", a.minScale);
    f.read("updateCD", a.updateCD);
  });
  TemplateRegistry::Register<SUIManager>("SUIManager");
  TemplateRegistry::Register<SUIAdapter>("SUIAdapter", [](SUIAdapter& a, FieldReader& f) {
    f.read("followTarget", a.followTarget);
    f.read("faceCamera", a.faceCamera);
    f.read("offset", a.offset);
  });
  // The class and its string are given separately and nothing checks that they agree, so a new
  // view needs both written with care.
  registerView<DynBattle_View>("DynBattle_View");
  registerView<DynBossMap_View>("DynBossMap_View");
  registerView<DynDefendEdit_View>("DynDefendEdit_View");
  registerView<DynEliteStarMap_View>("DynEliteStarMap_View");
  registerView<DynFormation_View>("DynFormation_View");
  registerView<DynPlanetScene_View>("DynPlanetScene_View");
  registerView<DynSelectStarMap_View>("DynSelectStarMap_View");
  registerView<DynSlgMap_View>("DynSlgMap_View");
  registerView<DynStarmap_View>("DynStarmap_View");
  registerView<DynStarSetup_View>("DynStarSetup_View");
  registerView<DynTurretSetup_View>("DynTurretSetup_View");
  registerView<POP_ToolTip_View>("POP_ToolTip_View");
  TemplateRegistry::Register<UIEffectManager>("UIEffectManager");
}

void registerScene() {
  TemplateRegistry::Register<plat::Renderer>("Renderer", plat::ui::ReadRendererFields);
  TemplateRegistry::Register<plat::Animator>("Animator", [](plat::Animator& a, FieldReader& f) {
    // Starts from the animator's present mode, so that if the read leaves the variable alone, the
    // setter below puts back the same value.
    plat::Animator::UpdateMode mode = a.updateMode();
    f.read("updateMode", mode,
           {{"Normal", plat::Animator::UpdateMode::Normal},
            {"AnimatePhysics", plat::Animator::UpdateMode::AnimatePhysics},
            {"UnscaledTime", plat::Animator::UpdateMode::UnscaledTime}});
    a.setUpdateMode(mode);
    // An animator without this key is complete as it stands; the return skips the controller only,
    // since the update mode has been set by now.
    if (!f.has("controller")) return;
    std::string error;
    // The controller is written inline in the template, not named by a path. When it can't be
    // read, setController is not called and the warning carries the reader's own explanation with
    // the object's name, so that the faulty template can be found.
    if (auto controller = plat::ReadAnimatorController(f.json().at("controller"), error)) {
      a.setController(std::move(controller));
    } else {
      plat::log::warning("Animator on " + f.object().name() + " keeps no controller: " + error);
    }
  });
  TemplateRegistry::Register<plat::ui::Viewport>("Viewport");
  // The sky box a camera shows in place of the scene's; its material is set at run time.
  TemplateRegistry::Register<plat::Skybox>("Skybox");
  TemplateRegistry::Register<plat::Camera>("Camera", [](plat::Camera& c, FieldReader& f) {
    f.read("fieldOfView", c.fieldOfView);
    if (f.has("orthographic")) f.read("orthographic", c.orthographic);
    if (f.has("orthographicSize")) f.read("orthographicSize", c.orthographicSize);
    if (f.has("depth")) f.read("depth", c.depth);
  });
  TemplateRegistry::Register<AdaptiveScreen2D>("AdaptiveScreen2D",
                                               [](AdaptiveScreen2D& a, FieldReader& f) { if (f.has("uiRoot")) f.read("uiRoot", a.uiRoot); });
  TemplateRegistry::Register<AdaptiveScreen3D>("AdaptiveScreen3D", [](AdaptiveScreen3D& a, FieldReader& f) {
    f.read("ManualWidth", a.ManualWidth);
    f.read("ManualHeight", a.ManualHeight);
    if (f.has("uiRoot")) f.read("uiRoot", a.uiRoot);
    if (f.has("camera3d")) f.read("camera3d", a.camera3d);
  });
}

void registerWidgets() {
  TemplateRegistry::Register<SortSid>("SortSid", [](SortSid& s, FieldReader& f) {
    f.read("m_sid", s.m_sid);
    f.read("m_sortId", s.m_sortId);
  });
  TemplateRegistry::Register<MyUIGrid>("MyUIGrid", [](MyUIGrid& g, FieldReader& f) {
    f.read("cellWidth", g.cellWidth);
    f.read("cellHeight", g.cellHeight);
    f.read("maxPerLine", g.maxPerLine);
    // The table pairs the file's texts with the enum values. The texts are what templates hold, so
    // an enumerator can be renamed here without touching the files, but a text can't.
    f.read("customSortType", g.customSortType,
           {{"Sid", MyUIGrid::CustomSortType::Sid},
            {"NameIndexAcc", MyUIGrid::CustomSortType::NameIndexAcc},
            {"NameIndexDec", MyUIGrid::CustomSortType::NameIndexDec},
            {"SortId", MyUIGrid::CustomSortType::SortId}});
  });
  TemplateRegistry::Register<UIWrapContenCustom>("UIWrapContenCustom", [](UIWrapContenCustom& w, FieldReader& f) {
    f.read("itemSize", w.itemSize);
    f.read("minIndex", w.minIndex);
    f.read("maxIndex", w.maxIndex);
  });
  TemplateRegistry::Register<PLEXOAutoAlign>("PLEXOAutoAlign");
  // Item icons hold their item's tooltip text, which their cells write.
  TemplateRegistry::Register<BMTip>("BMTip");
  TemplateRegistry::Register<UICenterOnClickCustom>("UICenterOnClickCustom", [](UICenterOnClickCustom& c, FieldReader& f) {
    f.read("IsScale", c.IsScale);
    f.read("IsAlpha", c.IsAlpha);
    f.read("unitLength", c.unitLength);
    f.read("scaleOffset", c.scaleOffset);
    f.read("alphaOffset", c.alphaOffset);
    f.read("minRatio", c.minRatio);
    f.read("intervalRatio", c.intervalRatio);
    f.read("intervalOffset", c.intervalOffset);
  });
  TemplateRegistry::Register<UICenterOnClickScale>("UICenterOnClickScale",
                                                   [](UICenterOnClickScale& c, FieldReader& f) { f.read("scale", c.scale); });
  TemplateRegistry::Register<UIClickEffect>("UIClickEffect", [](UIClickEffect& e, FieldReader& f) {
    if (f.has("tweenTarget")) f.read("tweenTarget", e.tweenTarget);
    if (f.has("ta")) f.read("ta", e.ta);
    if (f.has("ts")) f.read("ts", e.ts);
    f.read("alphaDuration", e.alphaDuration);
    f.read("scaleDuration", e.scaleDuration);
  });
  TemplateRegistry::Register<UIClickEffectController>("UIClickEffectController");
  TemplateRegistry::Register<UIMoveScrollView>("UIMoveScrollView");
  TemplateRegistry::Register<UIPressChatItemTips>("UIPressChatItemTips");
  TemplateRegistry::Register<PlayTweenOnStart>("PlayTweenOnStart");
  TemplateRegistry::Register<TweenPositionXY>("TweenPositionXY", [](TweenPositionXY& t, FieldReader& f) {
    f.read("OnlyX", t.OnlyX);
    f.read("OnlyY", t.OnlyY);
    f.read("from", t.from);
    f.read("to", t.to);
    f.read("duration", t.duration);
    f.read("worldSpace", t.worldSpace);
  });
  TemplateRegistry::Register<AchieveAnim>("AchieveAnim", [](AchieveAnim& a, FieldReader& f) {
    f.read("readyTween", a.readyTween);
    f.read("completeTween", a.completeTween);
  });
  TemplateRegistry::Register<PLEXOSpriteAnimate>("PLEXOSpriteAnimate", [](PLEXOSpriteAnimate& a, FieldReader& f) {
    // Keys are matched as plain text, so the m_ prefix belongs to the file format here and has to
    // stay even if the member is renamed.
    f.read("m_spritePrefix", a.m_spritePrefix);
    f.read("m_startNum", a.m_startNum);
    f.read("m_endNum", a.m_endNum);
    f.read("m_isPlay", a.m_isPlay);
    f.read("m_isLoop", a.m_isLoop);
    f.read("m_duration", a.m_duration);
    f.read("m_currentIndex", a.m_currentIndex);
  });
}

}  // namespace

void RegisterServiceComponents() {
  // The initialiser of a function-level static runs once, on the first call, and C++ makes other
  // threads wait for it; later calls cost only a check. The four functions must not load a
  // template themselves: LoadTemplateFromPackage calls back into this function, and re-entering a
  // static's initialiser on the same thread is undefined. The readers may load templates, as the
  // DUIAdapter one does, because they run after registration.
  static const bool registered = [] {
    registerSound();
    registerAnchored();
    registerScene();
    registerWidgets();
    return true;
  }();
  (void)registered;
}

// Only the component registration is guarded against repeats here; the other steps are carried out
// on every call.
void InstallUiServices() {
  RegisterServiceComponents();
  PlexoUtils::InstallVisibilityRules();
  UIDataRecorder::Install();
  // The preloader is the boot object's first component.
  BootComponents::SetAttach("ResourcesPreloader",
                            [](plat::GameObject& object) { object.AddComponent<ResourcesPreloader>(); });
}
