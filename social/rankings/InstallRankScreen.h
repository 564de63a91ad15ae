#pragma once
// Registers the leaderboard panel's view ("Rank_View") for templates. Idempotent.
void InstallRankScreen();
