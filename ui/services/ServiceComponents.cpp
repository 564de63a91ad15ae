#include "ui/services/ServiceComponents.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/Particles.h"
#include "ui/services/sound/AudioAdapter.h"
#include "ui/services/sound/PlayAud.h"
#include "ui/services/sound/VoiceAdapter.h"
#include "ui/services/tooltip/POP_ToolTip_View.h"

void RegisterServiceComponents() {
  static const bool registered = [] {
    using plat::ui::FieldReader;
    using plat::ui::TemplateRegistry;
    TemplateRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, FieldReader& f) {
      f.read("playOnAwake", p.playOnAwake);
    });
    TemplateRegistry::Register<TrailRenderer>("TrailRenderer");
    TemplateRegistry::Register<AudioAdapter>("AudioAdapter", [](AudioAdapter& a, FieldReader& f) {
      f.read("audioSrc", a.audioSrc);
      f.read("Volume", a.Volume);
      f.read("isMusic", a.isMusic);
      f.read("fadeInTime", a.fadeInTime);
      f.read("fadeOutTime", a.fadeOutTime);
      f.read("autoDestroy", a.autoDestroy);
    });
    TemplateRegistry::Register<VoiceAdapter>("VoiceAdapter");
    TemplateRegistry::Register<PlayAud>("PlayAud", [](PlayAud& p, FieldReader& f) { f.read("state", p.state); });
    TemplateRegistry::Register<POP_ToolTip_View>("POP_ToolTip_View", [](POP_ToolTip_View& view, FieldReader& f) {
      if (f.has("View")) f.read("View", view.View);
    });
    return true;
  }();
  (void)registered;
}
