#pragma once
// What the screens show of a blueprint: the colour of its real level and its skill,
// the battle effect that its skill weapon names first. Main thread only.
#include <memory>
#include <string>

class BattleEffect;
class Blueprint;

// The colour text of the real level 1 to 8; empty for any other.
std::string BlueprintColor(const Blueprint& blueprint);
// The effect row named first by the skill weapon's buffs; none without a skill
// weapon, a buff or the rows.
std::shared_ptr<const BattleEffect> BlueprintSkillEffect(const Blueprint& blueprint);
// The skill effect's icon and localised name, for a blueprint among the player's
// blueprints (the same uid); empty otherwise.
std::string GetSkillIcon(const Blueprint& blueprint);
std::string GetSkillName(const Blueprint& blueprint);
