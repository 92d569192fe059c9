// The step lists of the four type searches. The type of a square is the cell that holds 1; an
// ordering condition ("free above") keeps one square of each class of rotations and reflections
// that leave the type cell in place.
#pragma once

#include "sq5/step_list.hpp"

namespace sq5 {

// A type: 1 in the corner (1, 1). The reflection in the main diagonal keeps it there and
// exchanges (1, 5) and (5, 1): (5, 1) > (1, 5) keeps one square of each pair.
inline constexpr StepList type_a{
    .type_cell = {1, 1},
    .untested_line = column(5),
    .steps = {{
        /*  1 */ free_ascending({5, 5}),
        /*  2 */ free_ascending({2, 2}),
        /*  3 */ free_ascending({3, 3}),
        /*  4 */ forced({4, 4}, main_diagonal),
        /*  5 */ free_ascending({1, 5}),
        /*  6 */ free_above({5, 1}, {1, 5}),
        /*  7 */ free_ascending({2, 4}),
        /*  8 */ forced({4, 2}, anti_diagonal),
        /*  9 */ free_ascending({1, 2}),
        /* 10 */ free_ascending({5, 2}),
        /* 11 */ forced({3, 2}, column(2)),
        /* 12 */ free_ascending({1, 4}),
        /* 13 */ forced({1, 3}, row(1)),
        /* 14 */ free_ascending({5, 4}),
        /* 15 */ forced({5, 3}, row(5)),
        /* 16 */ forced({3, 4}, column(4)),
        /* 17 */ free_ascending({2, 3}),
        /* 18 */ forced({4, 3}, column(3)),
        /* 19 */ free_ascending({2, 1}),
        /* 20 */ forced({2, 5}, row(2)),
        /* 21 */ free_ascending({3, 1}),
        /* 22 */ forced({3, 5}, row(3)),
        /* 23 */ forced({4, 1}, column(1)),
        /* 24 */ test_only({4, 5}, row(4)),
    }},
};

// B type: 1 in (2, 1), below the top-left corner. No rotation or reflection but the identity
// keeps that cell in place, so every square is listed.
inline constexpr StepList type_b{
    .type_cell = {2, 1},
    .untested_line = column(4),
    .steps = {{
        /*  1 */ free_ascending({1, 1}),
        /*  2 */ free_ascending({5, 5}),
        /*  3 */ free_ascending({2, 2}),
        /*  4 */ free_ascending({3, 3}),
        /*  5 */ forced({4, 4}, main_diagonal),
        /*  6 */ free_ascending({1, 5}),
        /*  7 */ free_ascending({5, 1}),
        /*  8 */ free_ascending({2, 4}),
        /*  9 */ forced({4, 2}, anti_diagonal),
        /* 10 */ free_ascending({2, 3}),
        /* 11 */ forced({2, 5}, row(2)),
        /* 12 */ free_ascending({3, 1}),
        /* 13 */ forced({4, 1}, column(1)),
        /* 14 */ free_ascending({4, 3}),
        /* 15 */ forced({4, 5}, row(4)),
        /* 16 */ forced({3, 5}, column(5)),
        /* 17 */ free_ascending({3, 2}),
        /* 18 */ forced({3, 4}, row(3)),
        /* 19 */ free_ascending({1, 2}),
        /* 20 */ forced({5, 2}, column(2)),
        /* 21 */ free_ascending({1, 4}),
        /* 22 */ forced({1, 3}, row(1)),
        /* 23 */ forced({5, 3}, column(3)),
        /* 24 */ test_only({5, 4}, row(5)),
    }},
};

// C type: 1 in (3, 1), the middle of the left edge. The reflection that exchanges rows 1 and 5
// keeps it there and exchanges (1, 1) and (5, 1): (5, 1) > (1, 1) keeps one square of each pair.
// The last cell is the one number left once the other 24 are distinct and row 3 is the only
// line besides column 5 not yet at 65, so it needs no test.
inline constexpr StepList type_c{
    .type_cell = {3, 1},
    .untested_line = column(5),
    .steps = {{
        /*  1 */ free_ascending({1, 1}),
        /*  2 */ free_above({5, 1}, {1, 1}),
        /*  3 */ free_ascending({2, 1}),
        /*  4 */ forced({4, 1}, column(1)),
        /*  5 */ free_ascending({5, 5}),
        /*  6 */ free_ascending({2, 2}),
        /*  7 */ free_ascending({3, 3}),
        /*  8 */ forced({4, 4}, main_diagonal),
        /*  9 */ free_ascending({1, 5}),
        /* 10 */ free_ascending({2, 4}),
        /* 11 */ forced({4, 2}, anti_diagonal),
        /* 12 */ free_ascending({2, 3}),
        /* 13 */ forced({2, 5}, row(2)),
        /* 14 */ free_ascending({4, 3}),
        /* 15 */ forced({4, 5}, row(4)),
        /* 16 */ free_ascending({1, 3}),
        /* 17 */ forced({5, 3}, column(3)),
        /* 18 */ free_ascending({1, 2}),
        /* 19 */ forced({1, 4}, row(1)),
        /* 20 */ free_ascending({5, 2}),
        /* 21 */ forced({5, 4}, row(5)),
        /* 22 */ forced({3, 2}, column(2)),
        /* 23 */ test_only({3, 4}, column(4)),
        /* 24 */ untested({3, 5}, row(3)),
    }},
};

// F type: 1 in the centre, which every rotation and reflection keeps in place: (1, 1) is the
// smallest corner ((5, 5) and (1, 5) above it, (5, 1) above (1, 5)) and (5, 1) > (1, 5), which
// keeps exactly one square of each class of eight.
inline constexpr StepList type_f{
    .type_cell = {3, 3},
    .untested_line = column(5),
    .steps = {{
        /*  1 */ free_ascending({1, 1}),
        /*  2 */ free_above({5, 5}, {1, 1}),
        /*  3 */ free_ascending({2, 2}),
        /*  4 */ forced({4, 4}, main_diagonal),
        /*  5 */ free_above({1, 5}, {1, 1}),
        /*  6 */ free_above({5, 1}, {1, 5}),
        /*  7 */ free_ascending({2, 4}),
        /*  8 */ forced({4, 2}, anti_diagonal),
        /*  9 */ free_ascending({1, 2}),
        /* 10 */ free_ascending({1, 3}),
        /* 11 */ forced({1, 4}, row(1)),
        /* 12 */ free_ascending({5, 2}),
        /* 13 */ forced({3, 2}, column(2)),
        /* 14 */ free_ascending({5, 3}),
        /* 15 */ forced({5, 4}, row(5)),
        /* 16 */ forced({3, 4}, column(4)),
        /* 17 */ free_ascending({2, 3}),
        /* 18 */ forced({4, 3}, column(3)),
        /* 19 */ free_ascending({2, 1}),
        /* 20 */ forced({2, 5}, row(2)),
        /* 21 */ free_ascending({3, 1}),
        /* 22 */ forced({3, 5}, row(3)),
        /* 23 */ forced({4, 1}, column(1)),
        /* 24 */ test_only({4, 5}, row(4)),
    }},
};

static_assert(check(type_a) == ListError::none);
static_assert(check(type_b) == ListError::none);
static_assert(check(type_c) == ListError::none);
static_assert(check(type_f) == ListError::none);

}  // namespace sq5
