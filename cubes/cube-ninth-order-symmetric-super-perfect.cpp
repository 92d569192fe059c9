// cube-ninth-order-symmetric-super-perfect: prints the symmetric super-perfect magic cube of order
// 9 from the generation coefficients (1, 2, 5), (2, 1, 5), (2, 5, 1) with each digit 0..8 replaced
// by 0, 2, 3, 7, 4, 1, 5, 6, 8, then the seconds it took.
#include "cubes/coefficient_cubes.hpp"

namespace cube_ninth_order_symmetric_super_perfect {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::ninth_order_symmetric_super_perfect);
}

}  // namespace cube_ninth_order_symmetric_super_perfect
