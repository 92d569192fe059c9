#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/testing.hpp"

namespace odd_diagonal_walk {
void run(frame::Console&);
}
namespace odd_diagonal_walk_modular {
void run(frame::Console&);
}
namespace odd_below_centre_walk {
void run(frame::Console&);
}
namespace odd_knight_walk {
void run(frame::Console&);
}
namespace odd_diagonal_formula {
void run(frame::Console&);
}
namespace odd_below_centre_formula {
void run(frame::Console&);
}
namespace odd_knight_formula {
void run(frame::Console&);
}
namespace odd_panmagic_formula {
void run(frame::Console&);
}

namespace {

using frame::testing::TranscriptCase;

const std::map<std::string, frame::testing::RunFunction> programs{
    {"odd-diagonal-walk", odd_diagonal_walk::run},
    {"odd-diagonal-walk-modular", odd_diagonal_walk_modular::run},
    {"odd-below-centre-walk", odd_below_centre_walk::run},
    {"odd-knight-walk", odd_knight_walk::run},
    {"odd-diagonal-formula", odd_diagonal_formula::run},
    {"odd-below-centre-formula", odd_below_centre_formula::run},
    {"odd-knight-formula", odd_knight_formula::run},
    {"odd-panmagic-formula", odd_panmagic_formula::run},
};

class OddTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(OddTranscriptTest, PrintsTheDocumentedTexts) {
  frame::testing::check_transcript(GetParam(), programs);
}

INSTANTIATE_TEST_SUITE_P(Golden, OddTranscriptTest,
                         ::testing::ValuesIn(frame::testing::transcript_cases(GOLDEN_DIR)),
                         frame::testing::case_label);

// Order 49 fills every field; numbers from 1000 on touch their left neighbour.
TEST(OddTranscriptTest, Order49PrintsTheSameMagicSquareAsItsTwin) {
  const std::map<std::string, std::string> twin_of{
      {"odd-diagonal-walk", "odd-diagonal-formula"},
      {"odd-diagonal-walk-modular", "odd-diagonal-formula"},
      {"odd-below-centre-walk", "odd-below-centre-formula"},
      {"odd-knight-walk", "odd-knight-formula"}};
  for (const auto& [walk, formula] : twin_of) {
    const std::string walked = frame::testing::run_in_memory(programs.at(walk), "49\n0\n");
    const std::string computed = frame::testing::run_in_memory(programs.at(formula), "49\n0\n");
    const auto square = frame::testing::square_after(walked, "次の魔方陣", 49, 4);
    EXPECT_TRUE(frame::testing::is_magic(square)) << walk;
    EXPECT_TRUE(frame::testing::holds_each_number_once(square)) << walk;
    EXPECT_EQ(frame::testing::square_after(computed, "次の魔方陣", 49, 4), square) << walk;
    EXPECT_NE(walked.find("49 次の魔方陣"), std::string::npos) << walk;
  }
  const std::string panmagic =
      frame::testing::run_in_memory(programs.at("odd-panmagic-formula"), "49\n");
  EXPECT_TRUE(
      frame::testing::is_panmagic(frame::testing::square_after(panmagic, "次の魔方陣", 49, 4)));
}

}  // namespace
