#include "desktop/utf8_path.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vizer {
namespace {

struct Named {
  std::string text;
  std::u16string characters;
};

// Each character is one character of the path, whatever the system's
// narrow encoding; and the text comes back byte for byte.
TEST(Utf8Path, EachCharacterIsOneOfThePathAndComesBack) {
  const auto names = std::to_array<Named>({
      {"vizer5.sav", u"vizer5.sav"},
      {"Kreuzworträtsel", u"Kreuzworträtsel"},
      {"日本", u"日本"},
      {"émoji 🙂.png", u"émoji 🙂.png"},
  });
  for (const Named& name : names) {
    const std::filesystem::path path = path_of_utf8(name.text);
    EXPECT_EQ(path.u16string(), name.characters) << name.text;
    EXPECT_EQ(utf8_of_path(path), name.text);
    EXPECT_EQ(utf8_of_path((path_of_utf8("Übung") / path).filename()), name.text);
  }
}

}  // namespace
}  // namespace vizer
