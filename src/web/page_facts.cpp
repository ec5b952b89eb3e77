// Writes, as JSON on standard output, what the page (page/page.js) must
// know of the game before the game runs, so that it is written once, here:
// the failure numbers it reports storage failures with, the names of the
// game's files in the storage, and the bits of the modifier word it hands
// over with a key. Built for node and run while the page is built
// (pack_wasm.py puts the result into vizer.js as createVizer.facts).

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "host/failure.h"
#include "host/journal_storage.h"
#include "progress/progress_file.h"
#include "web/modifier_bits.h"

namespace {

using Named = std::pair<std::string_view, int>;

constexpr auto failures = std::to_array<Named>({
    {"fileNotFound", vizer::failure::file_not_found},
    {"deviceError", vizer::failure::device_io_error},
    {"diskFull", vizer::failure::disk_full},
    {"permissionDenied", vizer::failure::permission_denied},
    {"pathFileAccess", vizer::failure::path_file_access_error},
});

constexpr auto modifier_bits = std::to_array<Named>({
    {"shift", vizer::modifier_bit::shift},
    {"ctrl", vizer::modifier_bit::ctrl},
    {"alt", vizer::modifier_bit::alt},
    {"leftAlt", vizer::modifier_bit::left_alt},
});

template <std::size_t count>
void print_numbers(std::string_view name, const std::array<Named, count>& numbers) {
  std::printf("\"%.*s\":{", static_cast<int>(name.size()), name.data());
  for (std::size_t i = 0; i < count; ++i) {
    const auto& [key, value] = numbers[i];
    std::printf("%s\"%.*s\":%d", i == 0 ? "" : ",", static_cast<int>(key.size()), key.data(),
                value);
  }
  std::printf("}");
}

// The file names are plain ASCII, with nothing to escape.
void print_name(std::string_view key, std::string_view name) {
  std::printf("\"%.*s\":\"%.*s\"", static_cast<int>(key.size()), key.data(),
              static_cast<int>(name.size()), name.data());
}

}  // namespace

int main() {
  std::printf("{");
  print_numbers("failure", failures);
  std::printf(",\"files\":{");
  print_name("progress", vizer::progress_file_name);
  std::printf(",");
  print_name("journal", vizer::journal_file_name);
  std::printf("},");
  print_numbers("modifierBits", modifier_bits);
  std::printf("}\n");
}
