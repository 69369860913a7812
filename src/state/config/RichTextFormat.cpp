/*
 * Turns the `t` elements of downloaded XML into coloured and sized paragraphs. Notice markup has
 * no root, so parseFragment wraps it in one before parsing. Bodies then go through appendRichText,
 * where a paragraph without a readable colour inherits one, while a title uses only the first
 * element and falls back on fixed defaults.
 */
#include "state/config/RichTextFormat.h"

#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"

std::optional<engine::Color> parseTextColor(std::string_view text) {
    const auto parts = StringTool::split(text, ",");
    if (parts.size() != 3) return std::nullopt;
    const auto part = [&](int i) {
        // A part without a leading number counts as 0, and the cast keeps the low eight bits, so
        // "256,x,20" gives 0, 0, 20.
        return static_cast<std::uint8_t>(engine::leadingNumber<int>(parts[i]).value_or(0));
    };
    return engine::Color{part(0), part(1), part(2)};
}

void appendRichText(const engine::XmlElement& parent, std::vector<RichTextFormat>& paragraphs) {
    for (const auto& element : parent.children("t")) {
        // Read anew for each element, so one colour carries through a whole run: after "255,0,0",
        // two paragraphs without a colour are red too. With no paragraph before it, the first gets
        // a default Color.
        const engine::Color previous = paragraphs.empty() ? engine::Color{} : paragraphs.back().color;
        const auto color = parseTextColor(element.text("color"));
        if (!color) engine::log::warning("color parse error!!!!!");
        paragraphs.push_back(
            {element.text("text"), color.value_or(previous), static_cast<std::uint8_t>(element.number("size"))});
    }
}

namespace {

engine::XmlElement parseFragment(std::string_view markup) {
    // A declaration may not stand inside the root that is put round the fragment.
    if (const auto end = markup.find("?>"); markup.starts_with("<?") && end != std::string_view::npos) {
        // The 2 skips the "?>" itself.
        markup.remove_prefix(end + 2);
    }
    return engine::XmlElement::parse(fmt::format("<notice>{}</notice>", markup));
}

constexpr std::uint8_t kTitleSize = 25;
constexpr engine::Color kTitleColor{255, 0, 0};

}  // namespace

std::vector<RichTextFormat> parseNoticeMarkup(std::string_view markup) {
    std::vector<RichTextFormat> paragraphs;
    appendNoticeMarkup(markup, paragraphs);
    return paragraphs;
}

void appendNoticeMarkup(std::string_view markup, std::vector<RichTextFormat>& paragraphs) {
    appendRichText(parseFragment(markup), paragraphs);
}

std::optional<RichTextFormat> parseNoticeTitle(std::string_view markup) {
    const auto first = parseFragment(markup).child("t");
    if (!first) return std::nullopt;
    // The defaults go in first, and only attributes that are present replace them. A missing size
    // therefore stays 25, while one that is present but has no leading number becomes 0.
    RichTextFormat title{first.text("text"), kTitleColor, kTitleSize};
    if (first.has("size")) {
        // A size too large for its 32 bits reads as 0, and one too large for a label as the largest.
        const auto size = engine::leadingNumber<std::uint32_t>(first.text("size")).value_or(0);
        title.size = static_cast<std::uint8_t>(std::min<std::uint32_t>(size, UINT8_MAX));
    }
    if (first.has("color")) {
        const auto color = parseTextColor(first.text("color"));
        if (!color) engine::log::warning("color parse error!!!!!");
        title.color = color.value_or(kTitleColor);
    }
    return title;
}
