#include "platform/update/GameUpdateDialog.h"

#include "common/device/JavaClasses.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view kOwnMajorVersion = "2";
constexpr float kFontSize = 25;
constexpr float kRowGap = 6;

struct Row {
    std::string text;
    std::string_view style;
};

/// One wrapped label under the other.
engine::Ref<engine::Node> columnOf(std::span<const Row> rows, float width) {
    const auto column = engine::make<engine::Node>();
    float top = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto label = engine::Layout::create<engine::Label>("label", row->style);
        label->setFontSize(kFontSize);
        label->setWrapWidth(width);
        label->setText(row->text);
        label->setAnchor({0, 0});
        label->setPosition({0, top});
        column->addChild(label);
        top += label->height() + kRowGap;
    }
    column->setSize({width, top - kRowGap});
    return column;
}

}  // namespace

GameUpdateDialog::GameUpdateDialog() {
    loadLayout("gameUpdate");
    engine::log::debug("create GameUpdateDialog -----------------");
}

void GameUpdateDialog::bind(LayoutBindings& layout) {
    layout.member("chancelupdateBtn", m_cancelButton);
    layout.member("notesView", m_notesView);
    layout.handler("onUpdate", [this] { update(); });
    layout.handler("onCancel", [this] { removeFromParent(); });
}

void GameUpdateDialog::setUpdateContent(std::string_view version, std::string_view size, std::string_view notes) {
    engine::log::debug("strVersion:{}", version);
    engine::log::debug("strGameSize:{}", size);
    engine::log::debug("strUpdateContent:{}", notes);
    const Row rows[] = {{fmt::format("最新版本 : V{}", version), "body left"},
                        {fmt::format("新版本大小 : {}", size), "body left"},
                        {"更新内容", "amount left"},
                        {std::string(notes), "muted left"}};
    m_notesView->setContainer(columnOf(rows, m_notesView->width()));
    m_notesView->scrollToTop();

    const std::size_t dot = version.find('.');
    m_cancelButton->setEnabled(dot == std::string_view::npos || version.substr(0, dot) == kOwnMajorVersion);
}

void GameUpdateDialog::update() {
    engine::log::debug("click update---");
    Java::kMain.call("updateGame");
    removeFromParent();
}
