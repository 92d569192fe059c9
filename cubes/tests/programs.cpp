#include "cubes/tests/programs.hpp"

#define DECLARE_PROGRAM(name) \
  namespace name {            \
  void run(frame::Console&);  \
  }

DECLARE_PROGRAM(cube_third_order_listing)
DECLARE_PROGRAM(cube_sixth_order_auxiliary)
DECLARE_PROGRAM(cube_seventh_order_auxiliary)
DECLARE_PROGRAM(cube_sixth_order_perfect)
DECLARE_PROGRAM(cube_fifth_order_perfect)
DECLARE_PROGRAM(cube_seventh_order_perfect)
DECLARE_PROGRAM(cube_eighth_order)
DECLARE_PROGRAM(cube_ninth_order_symmetric_super_perfect)
DECLARE_PROGRAM(cube_eleventh_order_super_perfect)
DECLARE_PROGRAM(cube_eleventh_order_super_perfect_symmetric)
DECLARE_PROGRAM(cube_fifth_order_perfect_symmetric_square)
DECLARE_PROGRAM(cube_eleventh_order_coefficients)
DECLARE_PROGRAM(cube_eleventh_order_orthogonal_coefficients)

namespace cubes::test_support {

const std::map<std::string, frame::test_support::RunFunction>& cube_programs() {
  static const std::map<std::string, frame::test_support::RunFunction> programs{
      {"cube-third-order-listing", cube_third_order_listing::run},
      {"cube-sixth-order-auxiliary", cube_sixth_order_auxiliary::run},
      {"cube-seventh-order-auxiliary", cube_seventh_order_auxiliary::run},
      {"cube-sixth-order-perfect", cube_sixth_order_perfect::run},
      {"cube-fifth-order-perfect", cube_fifth_order_perfect::run},
      {"cube-seventh-order-perfect", cube_seventh_order_perfect::run},
      {"cube-eighth-order", cube_eighth_order::run},
      {"cube-ninth-order-symmetric-super-perfect", cube_ninth_order_symmetric_super_perfect::run},
      {"cube-eleventh-order-super-perfect", cube_eleventh_order_super_perfect::run},
      {"cube-eleventh-order-super-perfect-symmetric",
       cube_eleventh_order_super_perfect_symmetric::run},
      {"cube-fifth-order-perfect-symmetric-square", cube_fifth_order_perfect_symmetric_square::run},
      {"cube-eleventh-order-coefficients", cube_eleventh_order_coefficients::run},
      {"cube-eleventh-order-orthogonal-coefficients",
       cube_eleventh_order_orthogonal_coefficients::run},
  };
  return programs;
}

std::string transcript_of(const std::string& program, frame::Encoding encoding) {
  return frame::test_support::run_in_memory(cube_programs().at(program), "0\n", encoding);
}

}  // namespace cubes::test_support
