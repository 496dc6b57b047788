#pragma once
// How every command of the command line answers --help and tells a usage error. Help goes to
// standard output with exit code 0; a usage error to standard error with exit code 2: the
// reason on the first line, the command's usage, then where to read more. Each command keeps its
// own usage text (the synopsis) and help text; the program's overview is main's. Plain C++, no
// Qt. All texts are UTF-8.

#include <string>
#include <string_view>

namespace hk {

// What a command's parser throws on options it cannot take; `reason` becomes the first line.
struct UsageError {
  std::string reason;
};

// Whether argv[first..] asks for help (--help or -h anywhere).
bool asksForHelp(int argc, char** argv, int first);

// Prints the usage and then the help on standard output; returns 0, or 1 when standard output
// cannot take them (as writeStandardOutput).
int printHelp(std::string_view usage, std::string_view help = {});

// Writes a command's results on standard output and flushes them; returns 0. When they cannot be
// written (a redirection to a full disk, a closed stream) the failure (75, standard output and
// why) goes to standard error and 1 is returned.
int writeStandardOutput(std::string_view text);

// Prints the reason, the usage and "詳しくは hakohige COMMAND --help をご覧ください。" on standard
// error (for the program itself, `command` empty: its overview, read first, then the reason);
// returns 2.
int reportUsageError(std::string_view command, std::string_view usage, std::string_view reason);

}  // namespace hk
