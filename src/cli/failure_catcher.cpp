/*
 * Turns whatever a piece of work throws into a Failure value, so that callers can return exit
 * codes instead of handling exceptions themselves.
 */
#include "cli/failure_catcher.h"

#include <cstdio>
#include <exception>

namespace hk {

std::optional<Failure> catchFailure(const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& e) {
    return failureOf(e);
  } catch (...) {
    return Failure(FailureReason::Unexpected);
  }
}

int reportOnStandardError(const Failure& failure) {
  std::fprintf(stderr, "%s\n", failure.report().c_str());
  return 1;
}

}  // namespace hk
