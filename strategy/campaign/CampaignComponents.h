#pragma once
// Makes the campaign's scene components and its region choice panel nameable in
// templates. Idempotent.
void RegisterCampaignComponents();
