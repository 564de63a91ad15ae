#pragma once
// The default template source of the template cache: template files of the process's
// package, at its root or else in its "ui" folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/template/Template.h"

// The template of the path; null, without a message, when there is no package or it
// holds no such template (the path is then counted among the lookups that missed,
// platform/core/LookupMisses.h, while that tally is on) (a malformed file is warned
// about by the toolkit, once: later asks for it give null without reading it again).
std::shared_ptr<const plat::ui::Template> LoadTemplateFromPackage(std::string_view path);

// True when the process's package holds a template file for the path that the toolkit
// refused (and warned about) when it was read.
bool TemplateFileRefused(std::string_view path);

// The template paths asked of the process's package that it holds no file for, each
// once, sorted: the tally's template misses (counted only while it is on).
std::vector<std::string> TemplatesAskedForAndAbsent();

// "templates asked for and absent: N" and, when N is not 0, ": " and the names, each in
// quotes, space-separated: the closing line of the client's runs.
std::string AbsentTemplatesLine();
