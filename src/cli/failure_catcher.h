#pragma once
// The one set of failures that every front end catches: the commands, the window's handlers and
// menu actions, and the Qt module's entry points. A failure of the core comes through as it is;
// an exhausted memory becomes 7; any other exception 0 with its own text as the detail; anything
// else thrown 0. Whatever the work already did stays done. Plain C++, no Qt.

#include <functional>
#include <optional>

#include "data/failure.h"

namespace hk {

// Runs `work`; returns the failure it stopped with, or nothing when it finished.
std::optional<Failure> catchFailure(const std::function<void()>& work);

// Writes the failure's report on standard error: its message ("エラー 53: ファイルが見つかりません。
// /path") and, on a line of its own, its advice when it has one. Returns 1, the exit code of a
// failed command.
int reportOnStandardError(const Failure& failure);

}  // namespace hk
