#pragma once
// Compares a frame with a committed reference picture (tests/golden/NAME.png,
// an indexed PNG whose pixel values are colour numbers). On a mismatch it
// writes NAME-actual.png and NAME-diff.png to tests/golden/ in the build tree
// and says how many pixels differ and where. With VIZER_UPDATE_GOLDEN=1 in the
// environment it rewrites the reference from the frame instead (see
// tests/golden/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "output/frame.h"
#include "png/png_writer.h"
#include "support/golden_files.h"
#include "support/png_file.h"

namespace vizer::testing {

struct FrameDifference {
  long count = 0;
  int left = 0, top = 0, right = -1, bottom = -1;  // bounding box, inclusive
};

// Frames of the same size, compared pixel by pixel.
inline FrameDifference difference_of(const Frame& expected, const Frame& actual) {
  FrameDifference difference;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const auto i = static_cast<std::size_t>(y * actual.width + x);
      if (expected.pixels[i] == actual.pixels[i]) continue;
      if (difference.count++ == 0) {
        difference = {1, x, y, x, y};
      } else {
        difference.left = std::min(difference.left, x);
        difference.right = std::max(difference.right, x);
        difference.top = std::min(difference.top, y);
        difference.bottom = std::max(difference.bottom, y);
      }
    }
  }
  return difference;
}

// Differing pixels in yellow over a dark-grey ghost of the reference (its
// black stays black), so the eye finds them at once.
inline Frame diff_picture(const Frame& expected, const Frame& actual) {
  constexpr std::uint8_t differing = 14, ghost = 8, black = 0;
  Frame picture{actual.width, actual.height, actual.pixels};
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = expected.pixels[i] != actual.pixels[i] ? differing
                        : expected.pixels[i] == 0              ? black
                                                               : ghost;
  }
  return picture;
}

inline Frame read_reference(const std::filesystem::path& path, std::string& problem) {
  const PngFile png = read_png_file(path.string());
  if (!png.ok) {
    problem = "cannot read the reference " + path.string() + " (VIZER_UPDATE_GOLDEN=1 writes it)";
  } else if (png.colour_type != PNG_COLOR_TYPE_PALETTE) {
    problem = "the reference " + path.string() + " is not an indexed PNG";
  }
  return Frame{png.width, png.height, png.pixels};
}

// Success when `actual` equals the reference NAME pixel for pixel.
inline ::testing::AssertionResult matches_golden(const std::string& name, const Frame& actual) {
  const auto reference = golden_reference_path(name + ".png");
  if (updating_golden_files()) {
    std::filesystem::create_directories(reference.parent_path());
    write_png(reference.string(), actual);
    std::cout << "[ golden ] rewrote " << reference.string() << "\n";
    return ::testing::AssertionSuccess();
  }

  std::filesystem::create_directories(golden_output_dir());
  const auto actual_path = golden_output_dir() / (name + "-actual.png");
  const auto diff_path = golden_output_dir() / (name + "-diff.png");
  std::filesystem::remove(actual_path);
  std::filesystem::remove(diff_path);

  std::string problem;
  const Frame expected = read_reference(reference, problem);
  if (problem.empty() && (expected.width != actual.width || expected.height != actual.height)) {
    problem = "size " + std::to_string(actual.width) + " x " + std::to_string(actual.height) +
              ", the reference is " + std::to_string(expected.width) + " x " +
              std::to_string(expected.height);
  }
  if (!problem.empty()) {
    write_png(actual_path.string(), actual);
    return ::testing::AssertionFailure()
           << name << ": " << problem << "; the frame is in " << actual_path.string();
  }

  const FrameDifference difference = difference_of(expected, actual);
  if (difference.count == 0) return ::testing::AssertionSuccess();
  write_png(actual_path.string(), actual);
  write_png(diff_path.string(), diff_picture(expected, actual));
  return ::testing::AssertionFailure()
         << name << ": " << difference.count << " pixels differ from " << reference.string()
         << ", within (" << difference.left << "," << difference.top << ")-(" << difference.right
         << "," << difference.bottom << "); see " << actual_path.string() << " and "
         << diff_path.string();
}

}  // namespace vizer::testing
