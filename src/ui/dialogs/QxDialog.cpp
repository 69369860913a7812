/*
 * Runs one shared dialog as the director's floating node instead of as a child of a scene. A
 * request passes the priority check in show(), then showMe() closes what is there, fills in the
 * new content and floats the dialog again. Closing goes through hideMe(), which also carries out
 * the effect of the dialog's kind.
 */
#include "ui/dialogs/QxDialog.h"

#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/effects/ChipEffect.h"

QxDialog* QxDialog::sharedDialog() {
    static auto* instance = new engine::Ref(engine::make<QxDialog>());
    return *instance;
}

QxDialog::QxDialog() {
    loadLayout("commondialog");
    setKeysEnabled(true);
}

void QxDialog::bind(LayoutBindings& layout) {
    layout.member("textLabel", m_text);
    layout.member("centerLabel", m_centerText);
    layout.member("okButton", m_okButton);
    layout.member("express", m_face);
    layout.handler("okButton", [this] { hideMe(true); });
    layout.handler("closeButton", [this] { hideMe(true); });
}

void QxDialog::entered() {
    Screen::entered();
    setVisible(true);
    SetTouchActive(false, true);
}

bool QxDialog::isShown() {
    // The floating node may be absent or of another type; the cast gives null for both.
    return dynamic_cast<QxDialog*>(engine::Director::shared().floatingNode()) != nullptr;
}

void QxDialog::show(std::string_view text, std::string_view buttonTitle, enumQxDlgCallBackType kind, int priority) {
    // An equal priority replaces: over a dialog of priority 2, a request with 1 is dropped and one
    // with 2 is shown.
    if (sharedDialog()->getPriority() > priority) return;
    ProgressHUD::hide();
    // Copied, since the text may lie in a store that logging out empties.
    sharedDialog()->showMe(std::string(text), buttonTitle, kind, priority);
}

void QxDialog::hide() {
    if (isShown()) sharedDialog()->hideMe(false);
}

void QxDialog::showMe(std::string_view text, std::string_view buttonTitle, enumQxDlgCallBackType kind, int priority) {
    m_kind = kind;
    // Must follow the new kind, since this call is what logs out when a LogOut dialog is shown. It
    // must precede the new priority, which it would reset to 0.
    hideMe(false);

    const bool celebrates = kind == enumQxDlgCallBackType::ChipRain;
    m_text->setText(celebrates ? "" : text);
    m_centerText->setText(celebrates ? text : "");
    m_face->setVisible(!celebrates);
    m_okButton->setTitle(buttonTitle);
    m_priority = priority;
    engine::Director::shared().setFloatingNode(this);
}

void QxDialog::hideMe(bool byButton) {
    if (isShown()) {
        m_priority = 0;
        engine::Director::shared().setFloatingNode(nullptr);
    }
    // Stands outside the check above, so it also runs when showMe() calls this with no dialog
    // showing.
    if (m_kind == enumQxDlgCallBackType::LogOut) routes().session.logOut(true);
    if (m_kind == enumQxDlgCallBackType::ChipRain && byButton && engine::runningScene()) {
        engine::runningScene()->addChild(ChipEffect::create());
    }
}
