/*
 * Presents one layout element with its styles merged in and converts its attributes to typed
 * values. The constructor lists what the styles bring first and the element's own attributes after
 * it, and lookups search from the end, so the element overrides its styles. A typed accessor gives
 * nothing for an absent attribute and logs a malformed one. Lookups also mark what was read, so
 * reportUnread is meaningful only after all readers have run.
 */
#include "engine/layout/LayoutElement.h"

#include <charconv>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Styles are absorbed at depths 1 to 8, so a chain of eight works and a style that extends itself
// stops there with an error.
constexpr int kDeepestStyle = 8;

const std::map<std::string, XmlElement, std::less<>>& styles() {
    // The file is read once, on first use. The map is never destroyed, which keeps valid the views
    // that elements hold into the style document.
    static const auto* byName = [] {
        auto* styles = new std::map<std::string, XmlElement, std::less<>>;
        for (const XmlElement& style : XmlElement::load("layouts/styles.xml").children("style")) {
            // The first definition of a name stays; emplace ignores later ones.
            if (!styles->emplace(style.text("name"), style).second) {
                log::error("style {} is defined twice", style.text("name"));
            }
        }
        return styles;
    }();
    return *byName;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Only spaces separate words, and the empty stretch between two of them is skipped, so a
        // double space adds no word.
        const std::size_t end = std::min(text.find(' '), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

/// "24", "50%" or "100%-24".
std::optional<float> parseLength(std::string_view text, float whole) {
    // With a whole of 640, 100%-24 is read as 100, then the percent sign, then -24, which gives
    // 640 * 100 / 100 - 24 = 616.
    const auto first = takeNumber<float>(text);
    if (!first || text.empty()) return first;
    if (!text.starts_with('%')) return std::nullopt;
    const auto offset = text.size() == 1 ? 0.f : parseNumber<float>(text.substr(1));
    return offset ? std::optional(*first * whole / 100 + *offset) : std::nullopt;
}

}  // namespace

LayoutElement::LayoutElement(XmlElement element, std::string_view layout, Size parentSize)
    : m_element(std::move(element)), m_layout(layout), m_parentSize(parentSize) {
    absorb(m_element, 0);
}

void LayoutElement::absorb(const XmlElement& source, int depth) {
    // Kept in a variable because the words are views into it.
    const std::string styleNames = source.text("style");
    for (const std::string_view name : words(styleNames)) {
        const auto style = styles().find(name);
        if (style == styles().end() || depth >= kDeepestStyle) {
            log::error("layout {}: style {} is missing or extends itself", m_layout, name);
        } else {
            // Runs before the source's own attributes are added, so a style overrides the styles
            // it extends, and the later of two listed styles overrides the earlier.
            absorb(style->second, depth + 1);
        }
    }
    const bool isStyle = depth > 0;
    for (const auto& [name, value] : source.attributes()) {
        // The name of a style only identifies it and must not become the name of the node. What a
        // style brings counts as accounted for, so only attributes written on the element itself
        // can be reported as unread.
        if (name != "style" && !(isStyle && name == "name")) m_attributes.push_back({name, value, isStyle});
    }
    for (XmlElement& child : source.children()) m_children.push_back(std::move(child));
}

std::optional<std::string_view> LayoutElement::text(std::string_view name) const {
    for (auto attribute = m_attributes.rbegin(); attribute != m_attributes.rend(); ++attribute) {
        if (attribute->name != name) continue;
        attribute->isAccountedFor = true;
        return attribute->value;
    }
    return std::nullopt;
}

std::optional<float> LayoutElement::number(std::string_view name) const {
    const auto value = text(name);
    const auto number = value ? parseNumber<float>(*value) : std::nullopt;
    // An absent attribute is no error, so only a value that fails to parse is logged.
    if (value && !number) complain(name);
    return number;
}

std::optional<bool> LayoutElement::flag(std::string_view name) const {
    return choice<bool>(name, {{"true", true}, {"false", false}});
}

std::optional<Color> LayoutElement::color(std::string_view name) const {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const bool hasAlpha = value->size() == std::string_view("#RRGGBBAA").size();
    const bool isWellSized = hasAlpha || value->size() == std::string_view("#RRGGBB").size();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is not a hex digit, so it must have reached the
    // end. At most eight digits get here, which fit 32 bits.
    if (!isWellSized || !value->starts_with('#') ||
        std::from_chars(value->begin() + 1, value->end(), bits, 16).ptr != value->end()) {
        complain(name);
        return std::nullopt;
    }
    // For #FF000080 the shift leaves FF0000 as the colour, and the mask gives 80, or 128, as the
    // alpha.
    return hasAlpha ? Color::rgb(bits >> 8, bits & 0xFF) : Color::rgb(bits);
}

std::vector<float> LayoutElement::lengths(std::string_view name) const {
    std::vector<float> lengths;
    for (const std::string_view word : words(text(name).value_or(""))) {
        // Even places are measured against the width and odd ones against the height: 10% 50% in a
        // parent of 400 by 200 gives 40 and 100.
        const auto length = parseLength(word, lengths.size() % 2 == 0 ? m_parentSize.width : m_parentSize.height);
        if (!length) complain(name);
        // A bad word still takes its place as 0, so the values after it keep their axis.
        lengths.push_back(length.value_or(0));
    }
    return lengths;
}

std::optional<float> LayoutElement::width(std::string_view name) const {
    const std::vector<float> values = lengths(name);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::optional<Point> LayoutElement::pair(std::string_view name) const {
    const std::vector<float> values = lengths(name);
    if (values.size() > 2) complain(name);
    // A single value serves for both, so a scale of 2 gives 2, 2. It was measured against the
    // width, so 50% in a parent of 400 by 200 gives 200, 200.
    return values.empty() ? std::nullopt : std::optional(Point{values.front(), values.back()});
}

std::optional<Size> LayoutElement::size(std::string_view name) const {
    const auto value = pair(name);
    return value ? std::optional(Size{value->x, value->y}) : std::nullopt;
}

std::optional<Insets> LayoutElement::insets(std::string_view name) const {
    const std::vector<float> values = lengths(name);
    // Insets need exactly four values; any other count gives none, and is logged unless it is
    // zero.
    if (values.size() == 4) return Insets{values[0], values[1], values[2], values[3]};
    if (!values.empty()) complain(name);
    return std::nullopt;
}

void LayoutElement::complain(std::string_view name) const {
    log::error("layout {}: <{}> has a bad value in {}=\"{}\"", m_layout, kind(), name, text(name).value_or(""));
}

void LayoutElement::reportUnread() const {
    for (const Attribute& attribute : m_attributes) {
        if (!attribute.isAccountedFor)
            log::error("layout {}: <{}> has no attribute {}", m_layout, kind(), attribute.name);
    }
}

}  // namespace engine
