#include "ui/services/ServiceComponents.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/Particles.h"

void RegisterServiceComponents() {
  static const bool registered = [] {
    using plat::ui::FieldReader;
    using plat::ui::TemplateRegistry;
    TemplateRegistry::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, FieldReader& f) {
      f.read("playOnAwake", p.playOnAwake);
    });
    TemplateRegistry::Register<TrailRenderer>("TrailRenderer");
    return true;
  }();
  (void)registered;
}
