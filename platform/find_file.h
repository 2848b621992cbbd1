// The file lookup of both services: a name in the current folder, then in
// the program's folder.
#pragma once

#include <string>

namespace platform {

// The path of the regular file `name` in the current folder, else in
// programFolder (which ends with '/'); "" when neither has it. A name with a
// folder in it is looked up as it stands, never under the program's folder.
std::string findFile(const std::string& programFolder, const std::string& name);

}  // namespace platform
