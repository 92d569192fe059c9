// cube-fifth-order-perfect: prints the perfect magic cube of order 5, whose rows, columns, pillars
// and broken space diagonals all sum to 315, composed from the generation coefficients (1, 1, 1),
// (1, 1, 4), (1, 4, 1).
#include "cubes/coefficient_cubes.hpp"

namespace cube_fifth_order_perfect {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::fifth_order_perfect);
}

}  // namespace cube_fifth_order_perfect
