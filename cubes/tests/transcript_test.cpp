// Every program's whole transcript against the expected one written from its documented texts
// and rows; rows that are not spelled out are checked by shape here and by the cube properties.
#include <gtest/gtest.h>

#include "cubes/tests/programs.hpp"
#include "frame/testing.hpp"

namespace {

using frame::testing::TranscriptCase;

class CubesTranscriptTest : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(CubesTranscriptTest, PrintsTheDocumentedTexts) {
  frame::testing::check_transcript(GetParam(), cubes::testing::cube_programs());
}

INSTANTIATE_TEST_SUITE_P(Golden, CubesTranscriptTest,
                         ::testing::ValuesIn(frame::testing::transcript_cases(GOLDEN_DIR)),
                         frame::testing::case_label);

}  // namespace
