// cube-fifth-order-perfect-symmetric-square: prints the pan-magic symmetric square of order 5 built
// the way the cubes of this folder are, from the generation coefficients (1, 3) and (3, 1) for
// column and row.
#include "cubes/coefficient_cubes.hpp"

namespace cube_fifth_order_perfect_symmetric_square {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::fifth_order_perfect_symmetric_square);
}

}  // namespace cube_fifth_order_perfect_symmetric_square
