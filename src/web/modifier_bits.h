#pragma once
// The bits of the modifier word the page hands over with a key
// (vizer_key_down in main.cpp); page_facts.cpp tells the page them.

namespace vizer::modifier_bit {

inline constexpr int shift = 1;
inline constexpr int ctrl = 2;
inline constexpr int alt = 4;
inline constexpr int left_alt = 8;

}  // namespace vizer::modifier_bit
