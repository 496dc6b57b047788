#pragma once
// Where the program finds its workbook "データＣ.xlsx": beside the executable; an installed
// program, whose folder the user cannot write, keeps a copy in the user's data folder.

#include <filesystem>

namespace hk {

// The folder that holds the running executable (from /proc/self/exe).
std::filesystem::path executableFolder();

// The workbook that ① reads and the hint button opens when no --file is given.
std::filesystem::path defaultWorkbookPath();

}  // namespace hk
