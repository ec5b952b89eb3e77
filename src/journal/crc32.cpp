/*
 * Computes CRC-32 a byte at a time from a table built at compile time.
 */
#include "journal/crc32.h"

#include <array>

namespace vizer {
namespace {

constexpr std::array<std::uint32_t, 256> crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> table = crc_table();

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t seed) {
  // Inverting the seed undoes the last step of an earlier call, so crc32(b, crc32(a)) equals the
  // check of a followed by b.
  std::uint32_t c = ~seed;
  for (const char byte : bytes) c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
  return ~c;
}

}  // namespace vizer
