#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace mf {
namespace {

std::variant<Options, CommandLineError> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "murkfield");
  return ParseCommandLine(int(args.size()), args.data());
}

TEST(CommandLine, ReadsTheHeadlessRunOptions) {
  auto parsed = Parse({"--headless", "--frames", "300", "--seed", "12", "--dt", "0.05", "--window", "800x600"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& o = std::get<Options>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.seed, 12u);
  EXPECT_FLOAT_EQ(*o.dt, 0.05f);
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_FALSE(o.speed);
  auto fast = Parse({"--headless", "--speed", "3"});
  ASSERT_TRUE(std::holds_alternative<Options>(fast));
  EXPECT_EQ(std::get<Options>(fast).speed, 3);
}

TEST(CommandLine, RejectsBadOptionsWithAReason) {
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},           {"--frames"},          {"--frames", "-1"},     {"--frames", "ten"},
      {"--dt", "0"},         {"--dt", "abc"},       {"--window", "800"},    {"--window", "10x10"},
      {"--scene", "moon"},   {"--level", "5"},      {"--scene", "city", "--level", "101"},
      {"--screenshot", "a.png"}, {"--speed", "0"},     {"--speed", "4"},      {"--speed", "fast"},
  };
  for (const auto& args : bad) {
    auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << args[0];
    EXPECT_FALSE(std::get<CommandLineError>(parsed).message.empty());
  }
}

}  // namespace
}  // namespace mf
