// Printing a cube layer by layer: each layer under its heading, then its rows, in the order and
// with the spacing of the program. Shared by every cube program of this folder, whether a row
// holds the cube's numbers or the digits of auxiliary cubes side by side.
#pragma once

#include "frame/console.hpp"

namespace cubes {

namespace detail {

// Not constexpr: naming it in a constant evaluation stops the build.
void layer_heading_needs_exactly_one_2d_field();

consteval bool holds_exactly_one_2d_field(const char* text) {
  int fields = 0;
  for (const char* at = text; *at != '\0'; ++at) {
    if (*at != '%') continue;
    if (at[1] != '2' || at[2] != 'd') return false;
    ++fields;
    at += 2;
  }
  return fields == 1;
}

}  // namespace detail

// A layer heading: a text with one "%2d" field, which takes the layer number. The text is
// checked when the program is compiled, as a literal format would be.
class LayerHeading {
 public:
  // Implicit, so that a heading is written as the literal it prints.
  consteval LayerHeading(const char* format) : format_(format) {
    if (!detail::holds_exactly_one_2d_field(format)) {
      detail::layer_heading_needs_exactly_one_2d_field();
    }
  }

  const char* format() const { return format_; }

 private:
  const char* format_;
};

void print_layer_heading(frame::Console& console, LayerHeading heading, int layer);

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
  const char* row_start;  // printed before the cells of every row
  const char* layer_end;  // printed after the last row of a layer
};

// Every layer under its heading; `print_row(y, z)` prints the cells of row y of layer z, and
// the row is ended by a line end.
template <class PrintRow>
void print_layers(frame::Console& console, const LayerLayout& layout, PrintRow&& print_row) {
  for_each_coordinate(layout.layers, [&](int z) {
    print_layer_heading(console, layout.heading, z);
    for_each_coordinate(layout.rows, [&](int y) {
      console.print_text(layout.row_start);
      print_row(y, z);
      console.print("\n");
    });
    console.print_text(layout.layer_end);
  });
}

}  // namespace cubes
