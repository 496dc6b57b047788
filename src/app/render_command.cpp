#include <cstdio>

#include "app/commands.h"

namespace hk {
// Placeholder until the command lands.
int runRenderCommand(int, char**) { std::fputs("render: not built yet\n", stderr); return 1; }
}  // namespace hk
