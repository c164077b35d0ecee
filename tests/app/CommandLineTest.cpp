#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace mf {
namespace {

std::variant<Options, CommandLineError> Parse(std::vector<const char*> args) {
  // By convention argument 0 is the program's name, so one is put in front before the count is
  // taken.
  args.insert(args.begin(), "murkfield");
  return ParseCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, ReadsTheHeadlessRunOptions) {
  auto parsed = Parse(
      {"--headless", "--frames", "300", "--seed", "12", "--dt", "0.05", "--window", "800x600"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& o = std::get<Options>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.seed, 12u);
  EXPECT_FLOAT_EQ(*o.dt, 0.05f);
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  // No --speed was given above, so the field must still test as false; the second parse sets it to
  // 3.
  EXPECT_FALSE(o.speed);
  auto fast = Parse({"--headless", "--speed", "3"});
  ASSERT_TRUE(std::holds_alternative<Options>(fast));
  EXPECT_EQ(std::get<Options>(fast).speed, 3);
}

TEST(CommandLine, TheRenderBenchmarkDrawsAtQualityTwoUnlessToldOtherwise) {
  // The third case puts --quality before --bench-render: its 5 must survive, so the default of 2
  // may not overwrite a level already read.
  for (auto [args, level] :
       {std::pair{std::vector<const char*>{"--bench-render"}, 2},
        std::pair{std::vector<const char*>{"--bench-render", "--quality", "0"}, 0},
        std::pair{std::vector<const char*>{"--quality", "5", "--bench-render"}, 5}}) {
    auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_TRUE(std::get<Options>(parsed).benchRender);
    EXPECT_EQ(std::get<Options>(parsed).benchQuality, level);
  }
}

TEST(CommandLine, RejectsBadOptionsWithAReason) {
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},
      {"--frames"},
      {"--frames", "-1"},
      {"--frames", "ten"},
      {"--dt", "0"},
      {"--dt", "abc"},
      {"--window", "800"},
      {"--window", "10x10"},
      {"--scene", "moon"},
      {"--level", "5"},
      {"--scene", "city", "--level", "101"},
      {"--screenshot", "a.png"},
      {"--report", "1e-30"},
      {"--report", "nan"},
      {"--report", "inf"},
      {"--report", "1e9"},
      {"--frames", "9223372036854775807"},
      {"--dt", "nan"},
      {"--screenshot", "a.png", "--at-frame", "99999999999"},
      {"--headless", "--screenshot", "a.png", "--at-frame", "5"},
      {"--bench-render", "--quality", "6"},
      {"--bench-render", "--quality", "-1"},
      {"--quality", "two"},
      {"--speed", "0"},
      {"--speed", "4"},
      {"--speed", "fast"},
  };
  for (const auto& args : bad) {
    auto parsed = Parse(args);
    std::string option;
    for (const char* a : args)
      if (std::string(a).rfind("--", 0) == 0) option = a;
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << option << " " << args.back();
    // The message names the option at fault.
    const std::string& message = std::get<CommandLineError>(parsed).message;
    EXPECT_NE(message.find(option), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace mf
