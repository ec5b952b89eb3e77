#include "puzzle/clue_texts.h"

namespace vizer {

// Placeholder clues until the puzzle is written.
const std::array<std::string, clues_per_direction + 1>& across_clues() {
  static const std::array<std::string, clues_per_direction + 1> clues = [] {
    std::array<std::string, clues_per_direction + 1> texts;
    for (int i = 1; i <= clues_per_direction; ++i) texts[i] = "Across clue " + std::to_string(i);
    texts[1] = "Gun size";
    return texts;
  }();
  return clues;
}

const std::array<std::string, clues_per_direction + 1>& down_clues() {
  static const std::array<std::string, clues_per_direction + 1> clues = [] {
    std::array<std::string, clues_per_direction + 1> texts;
    for (int i = 1; i <= clues_per_direction; ++i) texts[i] = "Down clue " + std::to_string(i);
    texts[5] = ".... Raton, Florida";
    texts[20] = "Ask for payment repeatedly";
    return texts;
  }();
  return clues;
}

}  // namespace vizer
