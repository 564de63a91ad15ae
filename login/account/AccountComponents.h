#pragma once
// Registers the account pop-ups' components for templates. Idempotent.
void RegisterAccountComponents();
