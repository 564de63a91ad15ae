#pragma once
// Registers the template classes of the activity panel and pop-ups
// (Activity_View, FestivalActivity_View, POP_Exchange_View, POP_ChooseShip_View,
// POP_GetAwardSuccess) and
// of the login gift and month-card panels (WeekReward_View, MonthCardReward_View),
// the award display (POP_ShowGetAward_View), which the award push opens, and the
// item collection page (ItemCollection_View). Idempotent.
void InstallActivityScreens();
