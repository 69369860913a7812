// Pictures of screens, for the gallery that scripts/test writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Writes build/screens/<name>.png. Fails the test when there are nodesOffScreen().
void saveScreen(std::string_view name);

/// Describes each visible text or button that reaches off the screen and has no clipping ancestor.
std::vector<std::string> nodesOffScreen();

/// The look's least touch target and margin, in design units.
inline constexpr float kLeastTouchTarget = 56;
inline constexpr float kLeastEdgeMargin = 24;
/// The least size of type on screen.
inline constexpr float kLeastType = 16;

/// Whether a screen is a full-screen layout with the rows of controls along its top and bottom held to the screen's
/// corners, as the table is, whose look sets where they lie, while all else keeps the margin; or one whose controls and
/// texts all keep the look's margin from the screen's edge.
enum class Margins { Kept, HeldToCorners };

/// Describes each control on show (a visible node that takes touches, or a menu's item) whose touch area on screen is
/// under kLeastTouchTarget either way, each text drawn smaller than kLeastType, and, where the margins are kept, each
/// control or text nearer than kLeastEdgeMargin to the screen's edge. What spans the whole width or height of the
/// screen, a background, a bar or a list, is measured by what it holds.
std::vector<std::string> lookOffences(Margins margins = Margins::Kept);
