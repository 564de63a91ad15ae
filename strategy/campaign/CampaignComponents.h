#pragma once
// Makes the campaign's scene components nameable in templates. Idempotent.
void RegisterCampaignComponents();
