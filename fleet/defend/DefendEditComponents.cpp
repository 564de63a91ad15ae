/*
 * Registers the defence editor's component types with the template registry, some with a reader
 * that fills their fields, and puts the editor's static state back for tests.
 */
#include "fleet/defend/DefendEditComponents.h"

#include "battle/factories/UnitComponents.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "fleet/defend/DefendEdit_View.h"
#include "fleet/defend/DefendParts.h"
#include "fleet/defend/OverLapWarning.h"
#include "platform/ui/Sprite.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterDefendEditor() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  // DefendEdit_View stands for the whole set: once it is registered, a later call returns before
  // it reaches the other types.
  if (TemplateRegistry::Has("DefendEdit_View")) return;
  // The placed units' templates and their box colliders of explicit size.
  RegisterUnitComponents();
  TemplateRegistry::Register<DefendEdit_View>("DefendEdit_View", [](DefendEdit_View& v, FieldReader& f) {
    f.read("AllColonize", v.AllColonize);
    f.read("shareBg", v.shareBg);
    f.read("popButtonOffset", v.popButtonOffset);
    // The enum is read through an int that starts at its current value, so a read that leaves the
    // int alone keeps sourceTag as it was.
    int tag = static_cast<int>(v.sourceTag);
    f.read("sourceTag", tag);
    v.sourceTag = static_cast<Corvane::UI::UiTag>(tag);
  });
  // Has its own check, so a registration made earlier by another route is kept.
  if (!TemplateRegistry::Has("ColonizeShipBehaviour")) {
    TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
  }
  TemplateRegistry::Register<DefendEditBehaviour>("DefendEditBehaviour");
  TemplateRegistry::Register<OverLapWarning>("OverLapWarning");
  TemplateRegistry::Register<ColonizeDefendParts>("ColonizeDefendParts", [](ColonizeDefendParts& p, FieldReader& f) {
    f.read("headObj", p.headObj);
    f.read("rangeObj", p.rangeObj);
  });
}

void ResetDefendEditorForTests() {
  DefendEdit_View::ResetStatics();
  DefendEdit_Model::ResetStatics();
  DefendEditBehaviour::ResetStatics();
}
