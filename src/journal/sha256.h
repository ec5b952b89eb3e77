#pragma once
// SHA-256, to bind a journal to the exact bytes of the progress file it
// began from: a file changed in any way gives another digest.

#include <array>
#include <cstdint>
#include <string_view>

namespace vizer {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  Sha256();
  void add(std::string_view bytes);
  // The digest of everything added; the object is spent afterwards.
  Digest finish();

 private:
  void compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t in_block_ = 0;
  std::uint64_t length_ = 0;  // bytes added
};

}  // namespace vizer
