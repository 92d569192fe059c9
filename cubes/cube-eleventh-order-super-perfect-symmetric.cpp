// cube-eleventh-order-super-perfect-symmetric: prints the symmetric super-perfect magic cube of
// order 11 from the generation coefficients (1, 2, 7), (2, 1, 7), (2, 7, 1): cells placed
// point-symmetrically about the centre sum to 1332.
#include "cubes/coefficient_cubes.hpp"

namespace cube_eleventh_order_super_perfect_symmetric {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::eleventh_order_super_perfect_symmetric);
}

}  // namespace cube_eleventh_order_super_perfect_symmetric
