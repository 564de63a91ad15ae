#pragma once
// Makes the components of the UI services nameable in template files. Idempotent; the
// default template source runs it before it reads the first template.
void RegisterServiceComponents();
