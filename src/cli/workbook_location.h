#pragma once
// Where the program finds its workbook "データＣ.xlsx": beside the executable where the user can
// write that folder (the build, a portable copy); an installed program, whose folder the user
// cannot write, keeps the user's own copy in the data folder (~/.local/share/hakohige, or under
// XDG_DATA_HOME), copied from the shipped one (PREFIX/share/hakohige) on first use and never
// replaced afterwards. Needs no application object: the command line calls it too.

#include <filesystem>

namespace hk {

// The folder that holds the running executable (from /proc/self/exe; under node, the folder of
// the script hakohige.js).
std::filesystem::path executableFolder();

// The workbook that ① reads and the hint button opens when no --file is given. May create the
// data folder and the user's copy; where no copy can be made, the shipped workbook; where none is
// found, the path beside the executable, which the failure then names.
std::filesystem::path defaultWorkbookPath();

}  // namespace hk
