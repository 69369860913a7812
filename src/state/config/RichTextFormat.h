// A paragraph of rule or notice text, as the `t` elements of downloaded XML give it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class XmlElement;
}

struct RichTextFormat {
    std::string text;
    engine::Color color;
    std::uint8_t size = 0;
};

/// From "red,green,blue".
std::optional<engine::Color> parseTextColor(std::string_view text);
/// Appends the `t` children of `parent`. One whose colour is not "red,green,blue" takes that of the one before it.
void appendRichText(const engine::XmlElement& parent, std::vector<RichTextFormat>& paragraphs);

/// The first paragraph of a notice's title, in red at size 25 unless it says otherwise. None without a `t` element.
std::optional<RichTextFormat> parseNoticeTitle(std::string_view markup);

/// The paragraphs of a notice, whose `t` elements stand side by side without a root. None when it is not XML.
std::vector<RichTextFormat> parseNoticeMarkup(std::string_view markup);
/// The same, after the paragraphs there are, so that the first may take the colour of the last of those.
void appendNoticeMarkup(std::string_view markup, std::vector<RichTextFormat>& paragraphs);
