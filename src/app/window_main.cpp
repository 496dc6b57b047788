#include <cstdio>

#include "app/commands.h"

namespace hk {
// Placeholder until the window lands.
int runWindow(int, char**, const std::filesystem::path&) { std::fputs("window: not built yet\n", stderr); return 1; }
}  // namespace hk
