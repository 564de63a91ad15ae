#pragma once
// The default template source of the template cache: template files of the process's
// package, at its root or else in its "ui" folder.
#include <memory>
#include <string_view>

#include "platform/ui/template/Template.h"

// The template of the path; null, without a message, when there is no package or it
// holds no such template (a malformed file is warned about by the toolkit, once:
// later asks for it give null without reading it again).
std::shared_ptr<const plat::ui::Template> LoadTemplateFromPackage(std::string_view path);

// True when the process's package holds a template file for the path that the toolkit
// refused (and warned about) when it was read.
bool TemplateFileRefused(std::string_view path);
