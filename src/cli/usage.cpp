#include "cli/usage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/failure_catcher.h"
#include "data/failure.h"
#include "data/text.h"

namespace hk {

namespace {

void put(std::string_view text, std::FILE* to) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace

int writeStandardOutput(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
  return reportOnStandardError(cannotWriteStandardOutput(errno));
}

bool asksForHelp(int argc, char** argv, int first) {
  for (int i = first; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

int printHelp(std::string_view usage, std::string_view help) {
  return writeStandardOutput(std::string(usage) + std::string(help));
}

int reportUsageError(std::string_view command, std::string_view usage, std::string_view given) {
  // The reason echoes the arguments: quoted, they cannot forge a line or clear the screen.
  const std::string reason = quotedText(given, TextLength::Whole);
  std::string text;
  if (command.empty()) {
    // The program's usage is the whole overview; the reason closes it.
    text = std::string(usage) + std::string(reason) + "\n";
  } else {
    text = std::string(reason) + "\n" + std::string(usage) + "詳しくは hakohige " + std::string(command) +
           " --help をご覧ください。\n";
  }
  put(text, stderr);
  return 2;
}

}  // namespace hk
