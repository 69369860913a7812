// Shows the paragraphs of a notice or of rules in a scroll view.
#pragma once

#include <span>

#include "engine/widgets/ScrollView.h"
#include "state/config/RichTextFormat.h"

/// Replaces the view's content by one label for each paragraph that has a size, as wide as the view, and scrolls to
/// the first.
void showParagraphs(engine::ScrollView& view, std::span<const RichTextFormat> paragraphs);
