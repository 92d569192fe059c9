// cube-seventh-order-auxiliary: prints three auxiliary cubes of order 7 side by side, layer by
// layer: (A) = (x + y + 2z) mod 7, (B) = (x + 2y + z) mod 7, (C) = (x + y + z) mod 7.
#include "cubes/side_by_side.hpp"

namespace cube_seventh_order_auxiliary {

namespace {

constexpr cubes::AuxiliaryCubes auxiliary_cubes{
    .title = " 7 次立体 補助方陣\n\n",
    .column_header = "      (A)                (B)                (C)\n\n",
    .layer_heading = "   第 %2d 面  \n\n",
    .closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n",
    .order = 7,
    .coefficients = {{{1, 1, 2}, {1, 2, 1}, {1, 1, 1}}},
};

}  // namespace

void run(frame::Console& console) {
  cubes::print_auxiliary_cubes(console, auxiliary_cubes);
}

}  // namespace cube_seventh_order_auxiliary
