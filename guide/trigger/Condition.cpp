#include "guide/trigger/Condition.h"

namespace Corvane::Trigger {

std::shared_ptr<Condition> Condition::loadCondition(Conditions kind) {
  return ConditionFactory::Create(static_cast<std::int32_t>(kind));
}

const plat::refl::Fields<Condition>& Condition::fields() {
  static const auto f = plat::refl::Fields<Condition>("Corvane.Trigger.Condition").field("inEdit", &Condition::inEdit);
  return f;
}

const plat::refl::EnumInfo& reflEnum(Condition::ComparType) {
  using C = Condition::ComparType;
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<C>(
      "Corvane.Trigger.Condition+ComparType", {{"less", C::less}, {"equal", C::equal}, {"greater", C::greater}});
  return info;
}

}  // namespace Corvane::Trigger
