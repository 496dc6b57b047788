#pragma once
// What an operation fails with, for tests: the Failure it throws, or none.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "data/failure.h"

namespace hk::test {

inline std::optional<Failure> failureFrom(const std::function<void()>& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e;
  }
  return std::nullopt;
}

// The whole message of the failure, or "(no failure)".
inline std::string failureOf(const std::function<void()>& f) {
  const std::optional<Failure> e = failureFrom(f);
  return e ? e->message() : "(no failure)";
}

// The message and its advice line, as a command line prints them, or "(no failure)".
inline std::string reportOf(const std::function<void()>& f) {
  const std::optional<Failure> e = failureFrom(f);
  return e ? e->report() : "(no failure)";
}

// The failure's number, or 0 when nothing failed.
inline int failureNumberOf(const std::function<void()>& f) {
  const std::optional<Failure> e = failureFrom(f);
  return e ? e->number() : 0;
}

// Expects `f` to fail with `number`.
inline void expectFailure(const std::function<void()>& f, FailureNumber number) {
  EXPECT_EQ(failureNumberOf(f), static_cast<int>(number));
}

// Expects `f` to fail for `reason`, where the exact text is not the point.
inline void expectFailure(const std::function<void()>& f, FailureReason reason) {
  const std::optional<Failure> e = failureFrom(f);
  ASSERT_TRUE(e.has_value()) << "no failure";
  EXPECT_EQ(e->reason(), reason) << e->message();
}

}  // namespace hk::test
