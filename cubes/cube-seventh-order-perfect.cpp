// cube-seventh-order-perfect: prints the perfect magic cube of order 7 (every line and broken space
// diagonal at 1204), composed from the generation coefficients (1, 1, 1), (1, 2, 2), (1, 2, 5).
#include "cubes/coefficient_cubes.hpp"

namespace cube_seventh_order_perfect {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::seventh_order_perfect);
}

}  // namespace cube_seventh_order_perfect
