#include "posix/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>

namespace vizer {
namespace {

// getopt_long returns 256 + the option's index for a long option, beyond every
// character a short option can be.
constexpr int first_long_value = 256;

const KnownOption* known_option_of(int value, std::span<const KnownOption> known_options) {
  if (value >= first_long_value) {
    const auto index = static_cast<std::size_t>(value - first_long_value);
    return index < known_options.size() ? &known_options[index] : nullptr;
  }
  const auto found = std::ranges::find_if(known_options, [&](const KnownOption& known) {
    return known.short_name != 0 && known.short_name == value;
  });
  return found == known_options.end() ? nullptr : &*found;
}

// getopt_long reports an unknown and an ambiguous long name alike.
std::string unknown_long_option(std::string_view arg, std::span<const KnownOption> known_options) {
  const std::string_view typed = arg.substr(0, arg.find('='));
  const std::string_view name = typed.substr(2);
  const auto matches = std::ranges::count_if(known_options, [&](const KnownOption& known) {
    return std::string_view(known.long_name).starts_with(name) && *known.long_name != '\0';
  });
  return (matches > 1 ? "ambiguous option " : "unknown option ") + std::string(typed);
}

}  // namespace

std::string spelling_of(const KnownOption& known) {
  if (*known.long_name != '\0') return "--" + std::string(known.long_name);
  return std::string{'-', known.short_name};
}

std::variant<std::vector<CommandLineItem>, UsageError> scan_command_line(
    const std::vector<std::string_view>& args, std::span<const KnownOption> known_options) {
  // getopt_long reorders its argv, so it gets copies.
  std::vector<std::string> strings{"program"};
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(strings.size() + 1);
  for (auto& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(strings.size());

  // ':' first: a missing value is told apart from an unknown option.
  std::string short_options = ":";
  std::vector<option> long_options;
  for (std::size_t i = 0; i < known_options.size(); ++i) {
    const KnownOption& known = known_options[i];
    if (known.short_name != 0) {
      short_options += known.short_name;
      if (known.takes_value) short_options += ':';
    }
    if (*known.long_name != '\0') {
      long_options.push_back(option{known.long_name,
                                    known.takes_value ? required_argument : no_argument, nullptr,
                                    first_long_value + static_cast<int>(i)});
    }
  }
  long_options.push_back(option{nullptr, 0, nullptr, 0});

  std::vector<CommandLineItem> items;
  opterr = 0;  // the caller words the messages
  optind = 0;  // 0, not 1: glibc then starts afresh
  for (;;) {
    const int value =
        getopt_long(argc, argv.data(), short_options.c_str(), long_options.data(), nullptr);
    if (value == -1) break;
    if (value == ':')
      return UsageError{spelling_of(*known_option_of(optopt, known_options)) + " needs a value"};
    if (value == '?') {
      if (optopt >= first_long_value) {
        return UsageError{spelling_of(*known_option_of(optopt, known_options)) + " takes no value"};
      }
      if (optopt != 0)
        return UsageError{"unknown option -" + std::string(1, static_cast<char>(optopt))};
      return UsageError{
          unknown_long_option(argv[static_cast<std::size_t>(optind - 1)], known_options)};
    }
    items.push_back(
        CommandLineItem{known_option_of(value, known_options), optarg != nullptr ? optarg : ""});
  }
  for (int i = optind; i < argc; ++i) {
    items.push_back(CommandLineItem{nullptr, argv[static_cast<std::size_t>(i)]});
  }
  return items;
}

}  // namespace vizer
