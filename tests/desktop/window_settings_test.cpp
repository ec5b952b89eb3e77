// vizer.conf: what it may hold, how a damaged one is told, and which of the
// player's choices a run leaves in it.

#include "desktop/window_settings.h"

#include <gtest/gtest.h>

#include "desktop/window_scale.h"

namespace vizer {
namespace {

// Each row pairs the text of a file with the settings it must give. The braces fill WindowSettings
// in the order fullscreen, scale, scaling, speech. A member left out of them stays unset, which
// the comparison tells apart from one set to a default.
struct ReadCase {
  const char* text;
  WindowSettings expected;
};

class SettingsReading : public ::testing::TestWithParam<ReadCase> {};

// The parser returns either settings or a message. The ASSERT stops the test before std::get could
// throw on the wrong alternative, and the message is read only when that check has failed.
TEST_P(SettingsReading, GivesTheSettings) {
  const auto parsed = parse_window_settings(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<WindowSettings>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<WindowSettings>(parsed), GetParam().expected);
}

// These rows fix what the parser forgives: an empty text, # comments, blank lines, blanks around
// key and value, a carriage return before the line end, and a last line without a newline. A key
// given twice is no error and the later line wins, so scale=2 followed by scale=1 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReading,
    ::testing::Values(ReadCase{"", {}}, ReadCase{"fullscreen=yes\nscale=3\n", {true, 3}},
                      ReadCase{"# mine\n\n fullscreen = no \r\n", {false, std::nullopt}},
                      ReadCase{"scale=8", {std::nullopt, 8}},
                      ReadCase{"scale=2\nscale=1\n", {std::nullopt, 1}},
                      ReadCase{"scaling=integer\n", {std::nullopt, std::nullopt, Scaling::integer}},
                      ReadCase{"scaling = sharp\nscale=2", {std::nullopt, 2, Scaling::sharp}},
                      ReadCase{"speech=off\n",
                               {std::nullopt, std::nullopt, std::nullopt, SpeechSetting::off}}));

// The message is compared in full, so a change to its wording or its line number in the parser has
// to be made here too.
struct DamageCase {
  const char* text;
  const char* message;
};

class DamagedSettings : public ::testing::TestWithParam<DamageCase> {};

// A damaged text gives the message alone: the good fullscreen=yes ahead of scale=0 is not handed
// back as settings.
TEST_P(DamagedSettings, SayWhereAndWhat) {
  const auto parsed = parse_window_settings(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_EQ(std::get<std::string>(parsed), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    ::testing::Values(DamageCase{"fullscreen=yes\nscale=0\n",
                                 "line 2: scale takes a whole number from 1 to 8"},
                      DamageCase{"scale=2x", "line 1: scale takes a whole number from 1 to 8"},
                      DamageCase{"fullscreen=1", "line 1: fullscreen takes yes or no"},
                      DamageCase{"\n\ncolour=red", "line 3: unknown setting colour"},
                      DamageCase{"scaling=smooth", "line 1: scaling takes sharp or integer"},
                      DamageCase{"speech=yes", "line 1: speech takes on, off or auto"},
                      DamageCase{"\x89PNG\r\n", "line 1: not a key=value line"}));

// Unset members must come back unset, so the writer may not fill in a default for them. The
// settings go through the real parser, which ties the words the writer uses to those the parser
// takes.
TEST(SettingsWriting, ReadsBackAsWritten) {
  for (const WindowSettings& settings :
       {WindowSettings{}, WindowSettings{true, 2}, WindowSettings{false, std::nullopt},
        WindowSettings{std::nullopt, 3, Scaling::integer},
        WindowSettings{true, std::nullopt, Scaling::sharp},
        WindowSettings{std::nullopt, std::nullopt, std::nullopt, SpeechSetting::automatic}}) {
    const auto parsed = parse_window_settings(format_window_settings(settings));
    ASSERT_TRUE(std::holds_alternative<WindowSettings>(parsed));
    EXPECT_EQ(std::get<WindowSettings>(parsed), settings);
  }
}

// Members not named here keep the defaults of FrontEndOptions. An empty optional means that the
// option was not given, which is different from giving it as false.
FrontEndOptions options(std::optional<bool> fullscreen, std::optional<int> scale,
                        std::optional<Scaling> scaling = std::nullopt) {
  FrontEndOptions o;
  o.fullscreen = fullscreen;
  o.scale = scale;
  o.scaling = scaling;
  return o;
}

FrontEndOptions speech_option(SpeechSetting speech) {
  FrontEndOptions o;
  o.speech = speech;
  return o;
}

// The option comes first, then the file, then automatic. The last line has both an off in the file
// and an on as option, and the option decides.
TEST(SpeechStart, AutomaticUnlessChosenAndTheOptionWins) {
  const WindowSettings off{std::nullopt, std::nullopt, std::nullopt, SpeechSetting::off};
  EXPECT_EQ(speech_start({}, {}), SpeechSetting::automatic);
  EXPECT_EQ(speech_start(off, {}), SpeechSetting::off);
  EXPECT_EQ(speech_start(off, speech_option(SpeechSetting::on)), SpeechSetting::on);
}

// The second half gives false against a remembered true. It fails if the code tests the option's
// value where it should test whether one was given.
TEST(WindowStart, OptionsWinOverWhatWasRemembered) {
  const WindowSettings remembered{true, 3};
  const WindowStart plain = window_start(remembered, options(std::nullopt, std::nullopt));
  EXPECT_TRUE(plain.fullscreen);
  EXPECT_EQ(plain.scale, 3);
  const WindowStart given = window_start(remembered, options(false, 1));
  EXPECT_FALSE(given.fullscreen);
  EXPECT_EQ(given.scale, 1);
}

// The same order as for the other settings: the option, then the file, then sharp.
TEST(WindowStart, ScalingIsSharpUnlessChosenAndTheOptionWins) {
  const FrontEndOptions none = options(std::nullopt, std::nullopt);
  EXPECT_EQ(window_start({}, none).scaling, Scaling::sharp);
  const WindowSettings integer{std::nullopt, std::nullopt, Scaling::integer};
  EXPECT_EQ(window_start(integer, none).scaling, Scaling::integer);
  EXPECT_EQ(window_start(integer, options(std::nullopt, std::nullopt, Scaling::sharp)).scaling,
            Scaling::sharp);
}

// One run from start to end: the file's settings before it, the options, the scale the window
// opened with, and the state it closed in. The opened scale is needed to tell a resize by the
// player from a scale that was merely used.
struct RememberCase {
  const char* name;
  WindowSettings before;
  FrontEndOptions options;
  int opened_scale;
  WindowEnd end;
  WindowSettings expected;
};

class Remembering : public ::testing::TestWithParam<RememberCase> {};

TEST_P(Remembering, KeepsWhatThePlayerChose) {
  const RememberCase& c = GetParam();
  EXPECT_EQ(remembered_after(c.before, c.options, c.opened_scale, c.end), c.expected);
}

// With no options, whatever a row expects can come only from the file or from a change during the
// run.
const FrontEndOptions no_options;

// A value is stored only if it was chosen. Opened at 2 and closed at 2 leaves the scale as it was,
// while closed at 1 stores 1. OptionsGiven asks for 3 but opens and ends at 2, and 3 is kept: a
// smaller screen does not overwrite the wish. ScaleGivenThenResized opens at 3 and ends at 1, so
// there the resize beats the option.
INSTANTIATE_TEST_SUITE_P(
    Runs, Remembering,
    ::testing::Values(
        RememberCase{"NothingChosen", {}, no_options, 2, {false, 2}, {}},
        RememberCase{"NothingChosenKeepsTheFile", {true, 3}, no_options, 3, {true, 3}, {true, 3}},
        RememberCase{"FullScreenSwitchedOn", {}, no_options, 2, {true, 2}, {true, std::nullopt}},
        RememberCase{"FullScreenSwitchedOff", {true, 2}, no_options, 2, {false, 2}, {false, 2}},
        RememberCase{"WindowResized", {}, no_options, 2, {false, 1}, {std::nullopt, 1}},
        RememberCase{"OptionsGiven", {}, options(true, 3), 2, {true, 2}, {true, 3}},
        RememberCase{"WindowOptionGiven",
                     {true, 2},
                     options(false, std::nullopt),
                     2,
                     {false, 2},
                     {false, 2}},
        RememberCase{"ScaleGivenThenResized",
                     {},
                     options(std::nullopt, 3),
                     3,
                     {false, 1},
                     {std::nullopt, 1}},
        // Alt+S, or --scaling: the scaling the run ended with is kept.
        RememberCase{"ScalingSwitched",
                     {},
                     no_options,
                     2,
                     {false, 2, Scaling::integer},
                     {std::nullopt, std::nullopt, Scaling::integer}},
        RememberCase{"ScalingSwitchedBack",
                     {std::nullopt, std::nullopt, Scaling::integer},
                     no_options,
                     2,
                     {false, 2, Scaling::sharp},
                     {std::nullopt, std::nullopt, Scaling::sharp}},
        RememberCase{"ScalingGiven",
                     {},
                     options(std::nullopt, std::nullopt, Scaling::sharp),
                     2,
                     {false, 2, Scaling::sharp},
                     {std::nullopt, std::nullopt, Scaling::sharp}},
        RememberCase{"ScalingLeftAsRemembered",
                     {std::nullopt, std::nullopt, Scaling::integer},
                     no_options,
                     2,
                     {false, 2, Scaling::integer},
                     {std::nullopt, std::nullopt, Scaling::integer}},
        RememberCase{"SpeechGiven",
                     {std::nullopt, std::nullopt, std::nullopt, SpeechSetting::on},
                     speech_option(SpeechSetting::off),
                     2,
                     {false, 2},
                     {std::nullopt, std::nullopt, std::nullopt, SpeechSetting::off}}),
    [](const ::testing::TestParamInfo<RememberCase>& param_info) { return param_info.param.name; });

// The usable width and height are in pixels, and an empty wanted means that no scale was chosen.
struct FitCase {
  std::optional<int> wanted;
  int usable_w, usable_h;
  int expected;
};

class ScaleFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScaleFitting, NeverMoreThanFits) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitting_scale(c.wanted, c.usable_w, c.usable_h), c.expected);
}

// A scale of 2 needs 1280 by 960, so it fits 1920 by 1050 but not 1280 by 900. Without a wish the
// answer stops at 2, even at 3840 by 2100 where 4 fits. A wish is lowered to what fits, but never
// below 1, even at 600 by 400.
INSTANTIATE_TEST_SUITE_P(Desktops, ScaleFitting,
                         ::testing::Values(FitCase{std::nullopt, 1920, 1050, 2},
                                           FitCase{std::nullopt, 3840, 2100, 2},
                                           FitCase{std::nullopt, 1280, 900, 1},
                                           FitCase{4, 3840, 2100, 4}, FitCase{4, 1920, 1050, 2},
                                           FitCase{1, 3840, 2100, 1}, FitCase{3, 600, 400, 1}));

struct OpeningCase {
  Scaling scaling;
  std::optional<int> wanted;
  int usable_w, usable_h;
  WindowSize expected;
};

class OpeningSize : public ::testing::TestWithParam<OpeningCase> {};

// For 1366 by 768, 90 % of the height is 691.2. The largest whole 4:3 size within it is 230 times
// 4 by 3, or 920 by 690. At 1024 by 1280 the width is the limit: 921.6 gives the same 230 steps.
// 700 by 500 would fall below the frame, so 640 by 480 is the least. A wanted scale replaces this
// sum with whole multiples, lowered to fit.
TEST_P(OpeningSize, SharpFillsNinetyPerCentAtFourThreeAndAScaleWins) {
  const OpeningCase& c = GetParam();
  const WindowSize size = opening_size(c.scaling, c.wanted, c.usable_w, c.usable_h);
  EXPECT_EQ(size.w, c.expected.w);
  EXPECT_EQ(size.h, c.expected.h);
}

// The laptop's, the desktop's and the 4K screen's areas, one with a panel
// taken off, one narrower than 4:3, and one too small for 90 % of the frame.
INSTANTIATE_TEST_SUITE_P(
    Desktops, OpeningSize,
    ::testing::Values(OpeningCase{Scaling::sharp, std::nullopt, 1366, 768, {920, 690}},
                      OpeningCase{Scaling::sharp, std::nullopt, 1920, 1080, {1296, 972}},
                      OpeningCase{Scaling::sharp, std::nullopt, 3840, 2160, {2592, 1944}},
                      OpeningCase{Scaling::sharp, std::nullopt, 1920, 1040, {1248, 936}},
                      OpeningCase{Scaling::sharp, std::nullopt, 1024, 1280, {920, 690}},
                      OpeningCase{Scaling::sharp, std::nullopt, 700, 500, {640, 480}},
                      OpeningCase{Scaling::sharp, 1, 3840, 2160, {640, 480}},
                      OpeningCase{Scaling::sharp, 3, 1366, 768, {640, 480}},
                      OpeningCase{Scaling::integer, std::nullopt, 1366, 768, {640, 480}},
                      OpeningCase{Scaling::integer, std::nullopt, 3840, 2160, {1280, 960}},
                      OpeningCase{Scaling::integer, 3, 3840, 2160, {1920, 1440}}));

// The smaller of the two whole quotients counts: 1900 / 640 gives 2 and 990 / 480 gives 2. A
// window smaller than the frame would give 0, and 1 is returned.
TEST(ScaleShown, IsTheWholeFactorThatFitsTheWindow) {
  EXPECT_EQ(scale_shown(1280, 960), 2);
  EXPECT_EQ(scale_shown(1401, 1003), 2);
  EXPECT_EQ(scale_shown(1900, 990), 2);
  EXPECT_EQ(scale_shown(1920, 1440), 3);
  EXPECT_EQ(scale_shown(320, 240), 1);
}

}  // namespace
}  // namespace vizer
