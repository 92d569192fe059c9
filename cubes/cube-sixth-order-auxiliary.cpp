// cube-sixth-order-auxiliary: prints three auxiliary cubes of order 6 side by side, layer by
// layer: (A) = (x + y + z) mod 6, (B) = (x + 2y + 2z) mod 6, (C) = (x + y + 5z) mod 6.
#include "cubes/side_by_side.hpp"

namespace cube_sixth_order_auxiliary {

namespace {

constexpr cubes::AuxiliaryCubes auxiliary_cubes{
    .title = " 6 次立体 補助方陣\n\n",
    .column_header = "     (A)              (B)              (C)\n\n",
    .layer_heading = "   第 %2d 面  \n\n",
    .closing_prompt = "\n Please  input  any  number  and  push  Enter key  \n",
    .order = 6,
    .coefficients = {{{1, 1, 1}, {1, 2, 2}, {1, 1, 5}}},
};

}  // namespace

void run(frame::Console& console) {
  cubes::print_auxiliary_cubes(console, auxiliary_cubes);
}

}  // namespace cube_sixth_order_auxiliary
