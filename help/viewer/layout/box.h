// Sizes and positions of the layout, in pixels and full ints.
#pragma once

namespace zeb::help {

// A layout box: a topic window's drawing area or the pop-up size being tried.
struct Box {
    int height;
    int width;
};

// A point in layout or drawing-area coordinates.
struct Point {
    int top;
    int left;
};

}  // namespace zeb::help
