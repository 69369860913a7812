/*
 * Puts an update offer over the upcoming scene and keeps it alive until the player answers. offer
 * creates the dialog and setUpdateContent fills it; both buttons end in answer, which marks it as
 * answered and takes it off. If its scene goes first, exited passes a reference to a timer outside
 * the scenes, and showOverNextScene adds the same dialog, content included, to the scene that
 * comes.
 */
#include "platform/update/GameUpdateDialog.h"

#include "common/device/JavaClasses.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

// Compared as text with what stands before the first dot of the offered version.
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
    // Runs from the last row to the first, since positions grow upwards from the bottom. With
    // heights of 30, 30, 30 and 100 from first to last, the labels sit at 178, 142, 106 and 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto label = engine::Layout::create<engine::Label>("label", row->style);
        label->setFontSize(kFontSize);
        label->setWrapWidth(width);
        label->setText(row->text);
        label->setAnchor({0, 0});
        label->setPosition({0, top});
        column->addChild(label);
        // The height follows from the font size, wrap width and text, so it is read after all
        // three are set.
        top += label->height() + kRowGap;
    }
    // Takes off the gap that the loop added above the topmost label: 214 becomes 208 in the
    // example above. This needs at least one row.
    column->setSize({width, top - kRowGap});
    return column;
}

/// Outlives every scene, as an unanswered offer does.
engine::Timers& carrier() {
    // Never deleted, so a waiting callback and the dialog it holds are not destroyed along with a
    // scene.
    static auto* timers = new engine::Timers;
    return *timers;
}

}  // namespace

void GameUpdateDialog::offer(std::string_view version, std::string_view size, std::string_view notes) {
    engine::Scene* scene = engine::Director::shared().upcomingScene();
    if (!scene) return engine::log::warning("an update offer came while no scene runs");
    scene->add<GameUpdateDialog>()->setUpdateContent(version, size, notes);
}

GameUpdateDialog::GameUpdateDialog() {
    loadLayout("gameUpdate");
    engine::log::debug("create GameUpdateDialog -----------------");
}

void GameUpdateDialog::bind(LayoutBindings& layout) {
    layout.member("chancelupdateBtn", m_cancelButton);
    layout.member("notesView", m_notesView);
    layout.handler("onUpdate", [this] { update(); });
    layout.handler("onCancel", [this] { answer(); });
}

void GameUpdateDialog::exited() {
    Screen::exited();
    // Taken off by itself or by anything else while its place stays, it is gone; with its place it leaves unanswered.
    if (m_answered || !parent() || parent()->isOnStage() || engine::Director::shared().hasEnded()) return;
    // The dialog is added again from a timer and not from within its own exit. The captured Ref
    // keeps it alive until the callback runs.
    carrier().after("", 0, [dialog = engine::Ref<GameUpdateDialog>(this)] { dialog->showOverNextScene(); });
}

void GameUpdateDialog::showOverNextScene() {
    // Things may have changed since exited set the timer, so its conditions are checked again.
    if (isOnStage() || m_answered || engine::Director::shared().hasEnded()) return;
    engine::Scene* scene = engine::Director::shared().upcomingScene();
    // No further try is scheduled after this.
    if (!scene) return engine::log::warning("an unanswered update offer found no scene to show over");
    engine::log::debug("the update offer goes over the next scene");
    scene->addChild(this);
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

    // Version 2.7 gives "2" and leaves the cancel button enabled; 3.0 gives "3" and disables it. A
    // version without a dot leaves it enabled.
    const std::size_t dot = version.find('.');
    m_cancelButton->setEnabled(dot == std::string_view::npos || version.substr(0, dot) == kOwnMajorVersion);
}

void GameUpdateDialog::update() {
    engine::log::debug("click update---");
    Java::kMain.call("updateGame");
    answer();
}

void GameUpdateDialog::answer() {
    // Set before the removal, because exited and a waiting showOverNextScene read it. The removal
    // comes last, as it may release the last reference to the dialog.
    m_answered = true;
    removeFromParent();
}
