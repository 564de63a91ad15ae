/*
 * Carries the amounts of an award and applies them to a player. The award type says which fields
 * are present, and one type can hold several. bytesRead takes those fields from a buffer;
 * RefreshPlayerRes passes amounts on as new values, while ReportRefreshPlayerRes adds coin, metal
 * and crystal to what the player has.
 */
#include "player/Award.h"

#include "player/Player.h"

// Fills the one field that matches the type exactly; with a combined or unlisted type the count is
// not stored.
Award::Award(std::int32_t type, std::int32_t count) : awardType(type) {
  switch (type) {
    case A_COIN: coin = count; break;
    case A_METAL: metal = count; break;
    case A_CRYSTAL: crystal = count; break;
    case A_RANKSCORE: rankScore = count; break;
    case A_MERIT: merit = count; break;
    case A_MILITARYINTEGRAL: militaryntegral = count; break;
    case A_TECHNOLOGYINTEGRAL: technologyIntegral = count; break;
    default: break;
  }
}

// The order of the reads is the wire format: fields have no marker of their own, so a read moved,
// skipped or given another width shifts everything after it.
std::optional<Award> Award::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  Award a;
  a.awardType = buffer.readInt();
  // A type of 0 means no award, and nothing more is read for it.
  if (a.awardType == 0) return std::nullopt;
  if (a.has(A_COIN)) a.coin = buffer.readInt();
  if (a.has(A_METAL)) a.metal = buffer.readInt();
  if (a.has(A_CRYSTAL)) a.crystal = buffer.readInt();
  if (a.has(A_RANKSCORE)) {
    // Two values share this flag, the score and then the honour sid, both read as shorts.
    a.rankScore = buffer.readShort();
    a.honorSid = buffer.readShort();
  }
  if (a.has(A_MERIT)) a.merit = buffer.readInt();
  if (a.has(A_MILITARYINTEGRAL)) a.militaryntegral = buffer.readInt();
  if (a.has(A_TECHNOLOGYINTEGRAL)) a.technologyIntegral = buffer.readInt();
  if (a.has(A_ALLOCAATEMINERAL)) a.mineral = buffer.readInt();
  if (a.has(A_CONTRIBUTE)) a.contribute = buffer.readInt();
  if (a.has(A_SOLO)) {
    a.soloSegmentSid = buffer.readShort();
    a.soloScore = buffer.readInt();
  }
  if (a.has(A_BLUEPROP)) a.bluePropNum = buffer.readInt();
  if (a.has(A_BlueprintDisplaceCoin)) a.blueprintDisplaceCoin = buffer.readInt();
  if (a.has(A_BlueprintSkillDisplaceCoin)) a.blueprintSkillDisplaceCoin = buffer.readInt();
  // The attribute coin travels before the boss coin although its bit is higher.
  if (a.has(A_BlueprintAttrDisplaceCoin)) a.blueprintAttrDisplaceCoin = buffer.readInt();
  if (a.has(A_BossCoin)) a.bossCoin = buffer.readInt();
  return a;
}

// Does nothing without a current player. The amounts replace the old ones: an award with coin 120
// passes 120, whatever the player had.
void Award::RefreshPlayerRes() const {
  Player* p = Player::player.get();
  if (!p || awardType == 0) return;
  if (has(A_COIN)) p->Coin(coin);
  if (has(A_METAL)) p->Metal(metal);
  if (has(A_CRYSTAL)) p->Crystal(crystal);
  if (has(A_RANKSCORE)) {
    p->Score(rankScore);
    p->HonorSid(honorSid);
  }
  if (has(A_MILITARYINTEGRAL)) p->MilitaryIntegral(militaryntegral);
  if (has(A_TECHNOLOGYINTEGRAL)) p->darkMatter = technologyIntegral;
  if (has(A_ALLOCAATEMINERAL)) p->Mine(mineral);
  if (has(A_CONTRIBUTE)) p->Contribute(contribute);
  if (has(A_SOLO)) {
    p->SoloSegmentSid(soloSegmentSid);
    p->SoloScore(soloScore);
  }
  if (has(A_BLUEPROP)) p->Blueprintboxpropsnum(bluePropNum);
  if (has(A_BlueprintDisplaceCoin)) p->BlueprintDisplaceCoin(blueprintDisplaceCoin);
  if (has(A_BlueprintSkillDisplaceCoin)) p->BlueprintSkillDisplaceCoin(blueprintSkillDisplaceCoin);
  if (has(A_BlueprintAttrDisplaceCoin)) p->BlueprintAttrDisplaceCoin(blueprintAttrDisplaceCoin);
}

void Award::ReportRefreshPlayerRes(Player& player) const {
  if (awardType == 0) return;
  // Added to the present amount: a player with 100 coins and an award of 20 gets 120.
  if (has(A_COIN)) player.Coin(player.Coin() + coin);
  if (has(A_METAL)) player.Metal(player.Metal() + metal);
  if (has(A_CRYSTAL)) player.Crystal(player.Crystal() + crystal);
  // From here on the values go to the current player, which need not be the one passed in; without
  // one, the additions above still stand.
  Player* held = Player::player.get();
  if (!held) return;
  if (has(A_RANKSCORE)) {
    held->Score(rankScore);
    held->HonorSid(honorSid);
  }
  if (has(A_MILITARYINTEGRAL)) held->MilitaryIntegral(militaryntegral);
  if (has(A_CONTRIBUTE)) held->Contribute(contribute);
  // Called last, after the new amounts are in place.
  held->ProofreadIfOverCap();
}
