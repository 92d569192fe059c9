// Printing a cube layer by layer: each layer under its heading, then its rows, in the order and
// with the spacing of the program. Shared by every cube program of this folder, whether a row
// holds the cube's numbers or the digits of auxiliary cubes side by side.
#pragma once

#include "frame/console.hpp"

namespace cubes {

// A layer heading: a format that takes the layer number.
using LayerHeading = frame::Format<int>;

// The layers or rows of a cube in printing order: first to last, one step at a time, upwards or
// downwards.
struct CoordinateOrder {
  int first;
  int last;
};

constexpr CoordinateOrder from_top(int order) {
  return {order, 1};
}

template <class Visit>
void for_each_coordinate(CoordinateOrder order, Visit&& visit) {
  const int step = order.first <= order.last ? 1 : -1;
  for (int v = order.first;; v += step) {
    visit(v);
    if (v == order.last) return;
  }
}

struct LayerLayout {
  LayerHeading heading;
  CoordinateOrder layers;
  CoordinateOrder rows;
  frame::Text row_start;  // printed before the cells of every row
  frame::Text layer_end;  // printed after the last row of a layer
};

// Every layer under its heading; `print_row(y, z)` prints the cells of row y of layer z, and
// the row is ended by a line end.
template <class PrintRow>
void print_layers(frame::Console& console, const LayerLayout& layout, PrintRow&& print_row) {
  for_each_coordinate(layout.layers, [&](int z) {
    console.print(layout.heading, z);
    for_each_coordinate(layout.rows, [&](int y) {
      console.print_text(layout.row_start);
      print_row(y, z);
      console.print("\n");
    });
    console.print_text(layout.layer_end);
  });
}

}  // namespace cubes
