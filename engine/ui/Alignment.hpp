#pragma once
// Where content sits inside a rect: text in its box, cells in a grid.
namespace engine {

enum class Alignment {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(Alignment a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom.
inline float VerticalFractionFromTop(Alignment a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine
