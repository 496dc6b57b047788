#include <cstdio>

#include "app/commands.h"

namespace hk {
// Placeholder until the command lands.
int runSummaryCommand(int, char**) { std::fputs("summary: not built yet\n", stderr); return 1; }
}  // namespace hk
