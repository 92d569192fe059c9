// Every program's whole transcript against the expected one written from its texts and the
// rows of its cubes; rows that are not spelled out are checked by shape here and by the cube
// properties.
#include <gtest/gtest.h>

#include "cubes/tests/programs.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::TranscriptCase;

class CubesTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(CubesTranscriptTest, PrintsTheExpectedTranscript) {
  frame::test_support::check_transcript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Golden, CubesTranscriptTest,
                         ::testing::ValuesIn(frame::test_support::transcript_cases(GOLDEN_DIR)),
                         frame::test_support::case_label);

}  // namespace
