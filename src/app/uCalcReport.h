// The results of a calculated project as `corvadel calc` prints them. No
// figure is written as a JSON number that is not finite: it becomes null.
#pragma once

#include <string>

namespace corvadel {

class TWireConfigurationList;

// `ok`: whether the calculation run succeeded for every sequence.
std::string JsonReport(TWireConfigurationList &project, bool ok);
std::string TextReport(const TWireConfigurationList &project, bool ok);

} // namespace corvadel
