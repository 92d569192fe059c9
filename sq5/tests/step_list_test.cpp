// The step lists: each mistake a typed list can hold is found, and the engine refuses, at compile
// time, a list that holds one.
#include "sq5/step_list.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "sq5/cell_search.hpp"
#include "sq5/reference/plain_steps.hpp"
#include "sq5/type_lists.hpp"

namespace {

using sq5::Cell;
using sq5::ListError;
using sq5::StepList;

// The F-type list with step `position` (1-based, as in its table) replaced.
constexpr StepList with_step(int position, sq5::Step step) {
  // The change is made to a copy, so sq5::type_f stays whole for the other cases. The position
  // counts from 1 and the array from 0, hence the subtraction.
  StepList list = sq5::type_f;
  list.steps[position - 1] = step;
  return list;
}

// The F-type list with two steps exchanged.
constexpr StepList exchanged(int first, int second) {
  // Each step keeps its content and only its place changes, which is how a step can come before
  // the cells it depends on.
  StepList list = sq5::type_f;
  std::swap(list.steps[first - 1], list.steps[second - 1]);
  return list;
}

// The steps stay as they are; only the line named as untested changes.
constexpr StepList with_untested_line(sq5::Line line) {
  StepList list = sq5::type_f;
  list.untested_line = line;
  return list;
}

// A list, the error that check must return for it, and a description shown when the test fails.
struct Mistake {
  const char* what;
  StepList list;
  ListError error;
};

// Most entries change one step of the F-type list. Step 19 owns (2, 1), so giving it (2, 3) leaves
// one cell with two owners and another with none. Step 2 places (5, 5) and step 6 places (5, 1),
// so step 2 cannot start above (5, 1). Step 24 is the last, so a completing step at 23 comes too
// early.
constexpr Mistake mistakes[] = {
    {"(2, 1) typed as (2, 3), which step 17 owns", with_step(19, sq5::free_ascending({2, 3})),
     ListError::cell_not_owned_once},
    {"a step on the type cell", with_step(19, sq5::free_ascending({3, 3})),
     ListError::type_cell_owned},
    {"a cell off the board", with_step(19, sq5::free_ascending({2, 6})), ListError::cell_off_board},
    {"(1, 4) forced by row 1 before (1, 3) is placed", exchanged(10, 11),
     ListError::forced_before_its_line},
    {"(4, 4) forced by the anti-diagonal", with_step(4, sq5::forced({4, 4}, sq5::anti_diagonal)),
     ListError::forced_cell_off_its_line},
    {"(5, 5) above (5, 1), which comes later", with_step(2, sq5::free_above({5, 5}, {5, 1})),
     ListError::start_cell_not_placed_before},
    {"(5, 1) above itself", with_step(6, sq5::free_above({5, 1}, {5, 1})),
     ListError::start_cell_not_placed_before},
    {"a test-only step before the end", with_step(23, sq5::test_only({4, 1}, sq5::column(1))),
     ListError::completing_step_not_last},
    {"an untested step before the end", with_step(23, sq5::untested({4, 1}, sq5::column(1))),
     ListError::completing_step_not_last},
    {"a last step that does not complete the square",
     with_step(24, sq5::forced({4, 5}, sq5::row(4))), ListError::list_does_not_complete},
    {"row 4 named untested, which forces (4, 5)", with_untested_line(sq5::row(4)),
     ListError::untested_line_forces},
    {"(4, 5) tested by column 5: row 4 forces nothing",
     with_step(24, sq5::test_only({4, 5}, sq5::column(5))), ListError::line_forces_nothing},
};

// A list with a mistake cannot make a search.
template <const StepList& list>
concept searchable = requires {
  typename sq5::CellSearch<list>;
  typename sq5::PlainSteps<list>;
};

// These lists need names because the templates take a list by reference, and such an argument must
// be an object with static storage, not the result of a call.
constexpr StepList forced_too_early = exchanged(10, 11);
constexpr StepList twice_owned = with_step(19, sq5::free_ascending({2, 3}));
static_assert(!searchable<forced_too_early>);
static_assert(!searchable<twice_owned>);
// Without this positive check, the two refusals above would also hold if the concept were false
// for every list.
static_assert(searchable<sq5::type_a> && searchable<sq5::type_b> && searchable<sq5::type_c> &&
              searchable<sq5::type_f>);

TEST(StepListTest, EachMistakeIsFound) {
  for (const Mistake& mistake : mistakes) {
    EXPECT_EQ(sq5::check(mistake.list), mistake.error) << mistake.what;
  }
}

// The pointers avoid copying the lists into the initializer list.
TEST(StepListTest, TheFourListsHoldNoMistake) {
  for (const StepList* list : {&sq5::type_a, &sq5::type_b, &sq5::type_c, &sq5::type_f}) {
    EXPECT_EQ(sq5::check(*list), ListError::none);
  }
}

}  // namespace
