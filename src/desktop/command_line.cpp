#include "desktop/command_line.h"

#include <algorithm>
#include <optional>

namespace vizer {
namespace {

bool has_long_name(const KnownOption& known) {
  return *known.long_name != '\0';
}

// The long option of that name, or else the only one whose name it begins;
// an error that says which it is when there is none such.
std::variant<const KnownOption*, UsageError> long_option_named(
    std::string_view name, std::span<const KnownOption> known_options) {
  const auto exact = std::ranges::find_if(known_options, [&](const KnownOption& known) {
    return has_long_name(known) && known.long_name == name;
  });
  if (exact != known_options.end()) return &*exact;
  const KnownOption* abbreviated = nullptr;
  int matches = 0;
  for (const KnownOption& known : known_options) {
    if (has_long_name(known) && std::string_view(known.long_name).starts_with(name)) {
      abbreviated = &known;
      ++matches;
    }
  }
  if (matches == 1) return abbreviated;
  return UsageError{(matches > 1 ? "ambiguous option --" : "unknown option --") +
                    std::string(name)};
}

const KnownOption* short_option_named(char name, std::span<const KnownOption> known_options) {
  const auto found = std::ranges::find_if(known_options, [&](const KnownOption& known) {
    return known.short_name != 0 && known.short_name == name;
  });
  return found == known_options.end() ? nullptr : &*found;
}

// Reads one argument at a time; an option's value may be the argument after.
class Scanner {
 public:
  Scanner(const std::vector<std::string_view>& args, std::span<const KnownOption> known_options)
      : args_(args), known_options_(known_options) {}

  std::variant<std::vector<CommandLineItem>, UsageError> scan() {
    while (next_ < args_.size()) {
      const std::string_view arg = args_[next_++];
      std::optional<UsageError> error;
      if (arg == "--") {
        while (next_ < args_.size()) operands_.push_back({nullptr, std::string(args_[next_++])});
      } else if (arg.size() < 2 || arg[0] != '-') {
        operands_.push_back({nullptr, std::string(arg)});
      } else if (arg[1] == '-') {
        error = take_long_option(arg.substr(2));
      } else {
        error = take_short_options(arg.substr(1));
      }
      if (error) return std::move(*error);
    }
    items_.insert(items_.end(), operands_.begin(), operands_.end());
    return std::move(items_);
  }

 private:
  // NAME or NAME=VALUE, after the two dashes.
  std::optional<UsageError> take_long_option(std::string_view typed) {
    const std::size_t equals = typed.find('=');
    auto named = long_option_named(typed.substr(0, equals), known_options_);
    if (auto* error = std::get_if<UsageError>(&named)) return std::move(*error);
    const KnownOption& known = *std::get<const KnownOption*>(named);
    if (equals == std::string_view::npos) return take_value_after(known);
    if (!known.takes_value) return UsageError{spelling_of(known) + " takes no value"};
    items_.push_back({&known, std::string(typed.substr(equals + 1))});
    return std::nullopt;
  }

  // One or more short options after the dash; a value, when one takes it,
  // is the rest of the argument or else the next one.
  std::optional<UsageError> take_short_options(std::string_view typed) {
    for (std::size_t at = 0; at < typed.size(); ++at) {
      const KnownOption* known = short_option_named(typed[at], known_options_);
      if (known == nullptr) return UsageError{"unknown option -" + std::string(1, typed[at])};
      if (known->takes_value && at + 1 < typed.size()) {
        items_.push_back({known, std::string(typed.substr(at + 1))});
        return std::nullopt;
      }
      if (auto error = take_value_after(*known)) return error;
      if (known->takes_value) return std::nullopt;
    }
    return std::nullopt;
  }

  // The option, with the next argument as its value when it takes one.
  std::optional<UsageError> take_value_after(const KnownOption& known) {
    if (!known.takes_value) {
      items_.push_back({&known, ""});
    } else if (next_ < args_.size()) {
      items_.push_back({&known, std::string(args_[next_++])});
    } else {
      return UsageError{spelling_of(known) + " needs a value"};
    }
    return std::nullopt;
  }

  const std::vector<std::string_view>& args_;
  std::span<const KnownOption> known_options_;
  std::size_t next_ = 0;
  std::vector<CommandLineItem> items_;
  std::vector<CommandLineItem> operands_;
};

}  // namespace

std::string spelling_of(const KnownOption& known) {
  if (has_long_name(known)) return "--" + std::string(known.long_name);
  return std::string{'-', known.short_name};
}

std::variant<std::vector<CommandLineItem>, UsageError> scan_command_line(
    const std::vector<std::string_view>& args, std::span<const KnownOption> known_options) {
  return Scanner(args, known_options).scan();
}

}  // namespace vizer
