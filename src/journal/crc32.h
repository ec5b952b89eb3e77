#pragma once
// CRC-32 (the polynomial of zlib and PNG), which each piece of a journal
// carries to show it was written whole. A piece's check is seeded with the
// check of the piece before it, so pieces from another journal, or out of
// order, do not pass either.

#include <cstdint>
#include <string_view>

namespace vizer {

std::uint32_t crc32(std::string_view bytes, std::uint32_t seed = 0);

}  // namespace vizer
