// cube-eighth-order: prints a magic cube of order 8 (constant 2052) from the generation
// coefficients (1, 1, 1), (1, 4, 4), (4, 4, 1), each digit 0..7 then replaced by 1, 3, 5, 7, 6, 4,
// 2, 0.
#include "cubes/coefficient_cubes.hpp"

namespace cube_eighth_order {

void run(frame::Console& console) {
  cubes::print_coefficient_cube(console, cubes::members::eighth_order);
}

}  // namespace cube_eighth_order
