/*
 * Walks the command line once from left to right, matches each option to the command's table and
 * calls its setter at once. The first word it cannot take throws UsageError, and by then the
 * setters of the earlier words have already run. Words without a leading dash go to the word
 * handler if the command gave one.
 */
#include "cli/option_parser.h"

#include <algorithm>
#include <optional>

namespace hk {

std::string unknownOptionText(std::string_view option) { return "不明なオプションです: " + std::string(option); }
std::string strayWordText(std::string_view word) { return "余分な引数です: " + std::string(word); }
std::string emptyValueText(std::string_view option) { return std::string(option) + " の値が空です。"; }

void parseOptions(int argc, char** argv, int first, const std::vector<OptionSpec>& options,
                  const WordHandler& word) {
  std::vector<bool> seen(options.size(), false);
  for (int i = first; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") continue;
    if (!arg.starts_with("-")) {
      if (!word) throw UsageError{strayWordText(arg)};
      word(arg);
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only a double dash allows the "=" form, and the split is at the first "=": "--sheet=a=b"
    // gives the name "--sheet" and the value "a=b".
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const auto spec = std::find_if(options.begin(), options.end(), [&](const OptionSpec& o) { return o.name == name; });
    if (spec == options.end()) throw UsageError{unknownOptionText(arg)};
    const std::string option(name);
    const std::size_t at = static_cast<std::size_t>(spec - options.begin());
    if (seen[at] && spec->repeat == OptionRepeat::Once) throw UsageError{option + " が二度指定されています。"};
    seen[at] = true;
    if (spec->value == OptionValue::None) {
      if (value) throw UsageError{option + " は値をとりません。"};
      spec->set({});
      continue;
    }
    if (!value) {
      if (i + 1 >= argc) throw UsageError{option + " の値がありません。"};
      // The next word is taken whatever it looks like, so a value may begin with a dash. Moving i
      // on keeps the loop from reading it again as an option.
      value = argv[++i];
    }
    if (value->empty() && spec->value == OptionValue::Required) throw UsageError{emptyValueText(option)};
    spec->set(*value);
  }
}

}  // namespace hk
