// cube-eleventh-order-super-perfect: prints the super-perfect magic cube of order 11 (every line,
// space diagonal and layer diagonal, broken or not, at 7326) from the generation coefficients (1,
// 2, 4), (1, 2, 5), (1, 3, 5).
#include "cubes/coefficient_cubes.hpp"

namespace cube_eleventh_order_super_perfect {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::eleventh_order_super_perfect);
}

}  // namespace cube_eleventh_order_super_perfect
