#include "cubes/layers.hpp"

namespace cubes {

void print_layer_heading(frame::Console& console, LayerHeading heading, int layer) {
  // The heading's single "%2d" field was checked when the program was compiled.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  console.print(heading.format(), layer);
#pragma GCC diagnostic pop
}

}  // namespace cubes
