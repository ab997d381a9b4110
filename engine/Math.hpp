/*
 * Provides plain arithmetic types, with free functions in mathf for blending, stepping and
 * rounding. Default values are usable as they are: vectors and rectangles are zero, a quaternion
 * is the identity, a colour is opaque white. Equality compares components exactly, so results that
 * differ by rounding are unequal, and division by a scalar does not check for zero.
 */
#pragma once
// Small value types shared by every part of the engine: vectors, rotations, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        const float l = Length();
        // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing,
        // so callers cannot count on unit length.
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// The member order x, y, z, w matters: the brace initialisers in Math.cpp rely on it.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    static Quaternion Identity() { return {}; }
    // Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // The numbers may differ from those given to Euler: (100, 0, 0) comes back as about (80, 180,
    // 180), which is the same rotation.
    Vec3 EulerAngles() const;
    Quaternion operator*(const Quaternion& o) const;
    Vec3 Rotate(Vec3 v) const;
    Quaternion Normalized() const;
    // Normalised linear interpolation, taking the short way round.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA written as a literal.
    static constexpr Color Hex(uint32_t rgb) {
        // Bits above the low 24 are ignored: Hex(0xFF8000) gives red 1, green 0.502, blue 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }
    static constexpr Color HexA(uint32_t rgba) {
        // Needs all eight digits: 0xFF8000 alone reads as 0x00FF8000, with red 0 and alpha 0.
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(const Color& a, const Color& b, float t);
};

// An axis-aligned rectangle with its origin at the bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on a border shared by two rectangles is in
        // both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Runs past the ends when t leaves 0 to 1: (10, 20, 1.5) gives 25, where Lerp gives 20.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    const float c = Clamp01(t);
    return {a.x + (b.x - a.x) * c, a.y + (b.y - a.y) * c, a.z + (b.z - a.z) * c};
}
// Lands exactly on the target: steps of 3 from 0 towards 10 give 3, 6, 9, 10. A negative maxDelta
// moves away from it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The triangle wave that rises from 0 to `length` as t goes from 0 to length and falls back to 0
// by 2 x length, repeating.
inline float PingPong(float t, float length) {
    if (length <= 0) return 0;
    // Folds t into one period: with length 5, t = 7 gives 5 - |7 - 5| = 3 and t = 12 gives 2. A
    // negative t mirrors the positive one.
    const float cycle = std::fmod(std::fabs(t), 2 * length);
    return length - std::fabs(cycle - length);
}
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float distance = d.Length();
    // The zero test matters for a negative maxDelta, where the first test fails and the step below
    // would divide by zero.
    if (distance <= maxDelta || distance == 0) return target;
    return current + d / distance * maxDelta;
}
// Round half to even, the way the game's numbers round.
inline int RoundToInt(float v) {
    // 2.5 gives 2 and 3.5 gives 4 in the default rounding mode, which nearbyint follows. The
    // result must fit in an int.
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace mathf

}  // namespace engine
