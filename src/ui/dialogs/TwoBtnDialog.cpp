/*
 * Opens a question and passes the dialog's stored data to the handler of the button that is
 * tapped. Both buttons go through answer(), which first checks that the owner is still on stage.
 * Each way out, the automatic one included, ends in HideLayer().
 */
#include "ui/dialogs/TwoBtnDialog.h"

#include "engine/action/Actions.h"

namespace {

constexpr int kAutoCloseTag = 157864;

}  // namespace

engine::Ref<TwoBtnDialog> TwoBtnDialog::create(engine::Node* owner, Handler left, Handler right,
                                               std::span<const std::byte> data) {
    const auto dialog = engine::make<TwoBtnDialog>(owner, std::move(left), std::move(right), data);
    dialog->open();
    return dialog;
}

TwoBtnDialog::TwoBtnDialog(engine::Node* owner, Handler left, Handler right, std::span<const std::byte> data)
    : m_left(std::move(left)), m_right(std::move(right)), m_data(data.begin(), data.end()) {
    // Left empty when no owner is given, which answer() must tell apart from an owner that has
    // since gone.
    if (owner) m_owner = owner;
    loadLayout("two_btn_dialog");
}

void TwoBtnDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_bg", "m_colorLayer");
    layout.member("m_desc", m_desc);
    layout.member("m_left_btn", m_left_btn);
    layout.member("m_right_btn", m_right_btn);
    layout.handler("onClose", [this] { HideLayer(); });
    layout.handler("onLeftBtnClicked", [this] { answer(m_left); });
    layout.handler("onRightBtnClicked", [this] { answer(m_right); });
}

void TwoBtnDialog::setMainButton(Side side) {
    // The looks are swapped only on a real change, so asking for Left twice swaps once.
    if (std::exchange(m_mainButton, side) != side) m_left_btn->swapLookWith(*m_right_btn);
}

void TwoBtnDialog::setDelayAutoClose(float seconds) {
    using namespace engine;
    // A further call restarts the countdown instead of adding a second one.
    stopAction(kAutoCloseTag);
    run(act::sequence(act::delay(seconds), act::call([this] { HideLayer(); })), kAutoCloseTag);
}

void TwoBtnDialog::answer(const Handler& handler) {
    const bool ownerHasLeft = m_owner && !(*m_owner && (*m_owner)->isOnStage());
    // Runs before HideLayer(), while the dialog holding the handler and its data is still open.
    if (handler && !ownerHasLeft) handler(m_data);
    HideLayer();
}

void TwoBtnDialog::HideLayer() {
    dimLayer()->setVisible(false);
    close();
}
