/*
 * Turns a packaged XML document into styled runs and the runs into a scroll view. The two halves
 * meet in the vector of runs, so a caller can collect from several documents before it calls
 * makeView().
 */
#include "account/dialogs/HelpText.h"

#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"
#include "ui/text/SimpleRichText.h"

namespace help {
namespace {

constexpr std::string_view kRoot = "helptxt";
constexpr engine::Size kMargin{35, 25};
constexpr engine::Point kViewAt{15, 5};

std::uint8_t colourPart(const engine::XmlElement& item, const char* name) {
    // Keeps the low byte, so a value beyond 255 wraps instead of being capped: 300 becomes 44.
    return static_cast<std::uint8_t>(StringTool::parse_uint(item.text(name).c_str(), 0, 0) & 0xFF);
}

}  // namespace

void readRuns(std::string_view file, std::vector<TextType>& runs) {
    appendRuns(engine::XmlElement::load(file), file, runs);
}

void appendRuns(const engine::XmlElement& root, std::string_view file, std::vector<TextType>& runs) {
    // A file that failed to load arrives here as an empty root, so this one check serves both ways
    // in. Runs that the caller already holds stay untouched.
    if (!root) return engine::log::warning("can not read xml file: {}", file);
    if (root.name() != kRoot) return engine::log::warning("{} has the root {}, not {}", file, root.name(), kRoot);
    for (const auto& item : root.children("item")) {
        const engine::Color colour{colourPart(item, "clr1"), colourPart(item, "clr2"), colourPart(item, "clr3"),
                                   colourPart(item, "clr4")};
        const auto size = static_cast<float>(StringTool::parse_uint(item.text("fsize").c_str(), 0, 0));
        runs.emplace_back(size, item.text("font"), std::string(item.content()), colour);
    }
}

engine::Ref<engine::ScrollView> makeView(std::span<const TextType> runs, engine::Size box) {
    const engine::Size viewSize{box.width - kMargin.width, box.height - kMargin.height};
    const auto text = SimpleRichText::create(runs, {viewSize.width, 0}, engine::Align::Left);
    // The text is laid out first because the content takes its height from it. The fraction is
    // dropped: 812.6 gives a content 812 high. The text hangs by its top edge from that height, so
    // the lost fraction falls below the lower edge.
    const float height = std::trunc(text->height());
    text->setAnchor({0, 1});
    text->setPosition({0, height});
    const auto content = engine::make<engine::Node>();
    content->setSize({viewSize.width, height});
    content->addChild(text);
    const auto view = engine::make<engine::ScrollView>(viewSize, content, engine::ScrollView::Direction::Vertical);
    view->setPosition(kViewAt);
    view->scrollToTop();
    return view;
}

}  // namespace help
