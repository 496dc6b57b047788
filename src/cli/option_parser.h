#pragma once
// The one parser of the command line's options. Each command gives a table of its options: the
// name ("--file"), whether it takes a value, whether it may be given more than once, and what it
// sets (a function handed the value, which throws UsageError for a value it cannot take), so
// every command words a bad command line alike:
//   an unknown option      "不明なオプションです: --colour"
//   a word that is none    "余分な引数です: データ１"  (unless the command takes such words)
//   a repeated option      "--file が二度指定されています。"
//   a missing value        "--file の値がありません。"  (the option is the last word)
//   an empty value         "--file の値が空です。"  (unless the option may be empty)
//   a value to a switch    "--values は値をとりません。"
// "--name=value" is the same as "--name value". --help and -h are passed over: each command asks
// for them first (usage.h's asksForHelp). Plain C++, no Qt; the words are UTF-8 and go to the
// setters as they are.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/usage.h"

namespace hk {

// None: a switch. Required: a value that is not empty. MayBeEmpty: an empty value means the
// option's default (--sheet "" is the first worksheet, as scripts have always passed it).
enum class OptionValue { None, Required, MayBeEmpty };
enum class OptionRepeat { Once, Allowed };  // Allowed: for a switch, which says the same again

struct OptionSpec {
  std::string name;  // with its dashes: "--file"
  OptionValue value = OptionValue::Required;
  OptionRepeat repeat = OptionRepeat::Once;
  std::function<void(std::string_view value)> set;  // a switch is handed an empty value
};

// What a command does with a word that is no option (the window's file to open); without one
// such a word is refused.
using WordHandler = std::function<void(std::string_view word)>;

// Parses argv[first..] against `options`, calling each option's setter in the order given.
// Throws UsageError on the first word it cannot take.
void parseOptions(int argc, char** argv, int first, const std::vector<OptionSpec>& options,
                  const WordHandler& word = {});

// The one wording of each fault, for a command's own checks after parsing.
std::string unknownOptionText(std::string_view option);
std::string strayWordText(std::string_view word);
std::string emptyValueText(std::string_view option);

}  // namespace hk
