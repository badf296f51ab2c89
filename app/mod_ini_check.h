#pragma once
// Carries a settings folder from the user's preferences folder over to the application-data
// folder, where the program now keeps it.
#include <string>

namespace modINICheck {

// When the application-data folder holds no item of that name, copies the preferences folder's
// item of that name (with everything in it) there. The source stays; a failed copy changes
// nothing and is not reported.
void CheckINILocation(const std::string& name);

}  // namespace modINICheck
