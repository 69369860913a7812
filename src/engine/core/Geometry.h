// Points, sizes, rectangles, colours and affine transforms. Lengths are design units; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Point&) const = default;
    // std::hypot keeps the squares of very large or very small coordinates from overflowing or
    // vanishing on the way.
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// Anchored at its lower left corner, since y points up: top() is the larger y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    // A negative width or height counts as empty too.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The edge counts as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that lie apart give a width or height of zero, never a negative one: x from 0 to
    // 10 against x from 15 to 20 gives left 15 and 10 - 15 = -5, which is raised to 0.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
    // Rectangles that only share an edge do not overlap, as their intersection has no area,
    // although both contain() the points of that edge.
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: 0x336699 shifted by 8 is 0x3366, which leaves 0x66
        // for green.
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), alpha};
    }

    // Multiplies as if each channel ran from 0 to 1, so opaque white changes nothing. The division
    // rounds down: 128 * 128 / 255 gives 64.
    constexpr Color operator*(Color other) const {
        constexpr auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

// Alpha keeps its default of 255 here, so both constants are opaque.
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    constexpr Rect bounds(const Rect& rect) const {
        const Point origin = apply(rect.origin());
        // The edges are directions, so tx and ty move only the origin.
        const Point across{a * rect.width, b * rect.width};
        const Point up{c * rect.height, d * rect.height};
        // The corners are the origin plus none, one or both edges, so negative parts push the low
        // side out and positive parts the high side. A quarter turn (a 0, b 1, c -1, d 0) of a 2
        // by 1 rectangle at zero has across (0, 2) and up (-1, 0), which gives x -1, y 0, width 1,
        // height 2.
        const Point low{std::min(0.f, across.x) + std::min(0.f, up.x), std::min(0.f, across.y) + std::min(0.f, up.y)};
        const Point high{std::max(0.f, across.x) + std::max(0.f, up.x), std::max(0.f, across.y) + std::max(0.f, up.y)};
        return {origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y};
    }

    /// The transform that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset is a point to this transform, so it is mapped like one. Order matters:
        // doubling after a move by 3 gives tx 6, moving after doubling gives tx 3.
        const Point origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A transform that collapses the plane has no inverse; every point then maps far outside any node.
    constexpr Transform inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
        // The new offset undoes the old one: scale 2 with tx 6 has det 4, so a becomes 0.5 and tx
        // becomes -12 / 4 = -3, and 6 maps back to 0.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
