/*
 * Asks a question and, once it is confirmed, turns the stored values into the request of its kind.
 * show stores the text, the kind and the values before it opens the dialog, and onSure reads them
 * and closes it. The second button closes without sending.
 */
#include "shop/dialogs/CommandConfirm.h"

#include "net/ServerLinks.h"
#include "proto/Props.h"

using namespace engine;

namespace {

/// Above every dialog of the screen that opens it.
constexpr int kAboveAll = 1000;

}  // namespace

Ref<CommandConfirm> CommandConfirm::show(std::string_view text, int kind, Node* parent, std::int32_t first,
                                         std::int32_t second, std::string_view data) {
    const auto dialog = make<CommandConfirm>();
    dialog->m_first = first;
    dialog->m_second = second;
    dialog->m_text->setText(text);
    dialog->m_kind = kind;
    dialog->m_data = data;
    dialog->open(parent, kAboveAll);
    return dialog;
}

CommandConfirm::CommandConfirm() {
    loadLayout("commandConfirm");
}

void CommandConfirm::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("text", m_text);
    layout.member("title_Lable", m_title);
    layout.handler("onSure", [this] { onSure(); });
    layout.handler("onReInput", [this] { close(); });
}

void CommandConfirm::setTitleString(std::string_view text) {
    // A layout that binds no title makes this call do nothing.
    if (m_title) m_title->setText(text);
}

void CommandConfirm::onSure() {
    // A tap that comes while the dialog is closing must not send the request a second time.
    if (isClosing()) return;
    switch (m_kind) {
        case GiveBall: {
            Proto::stGiveBallC request;
            // show carries the char id as a signed number, and the cast turns it back into the
            // id's type.
            request.receiverCharID = static_cast<Proto::CharID>(m_second);
            request.propID = m_first;
            SendLoginServerData(request);
            break;
        }
        case CombineBalls: SendLoginServerData(Proto::stCombineBallsC()); break;
        case PhoneCredit: {
            Proto::stExchangeC request;
            request.exchangeID = static_cast<std::uint32_t>(m_first);
            request.phone.fill(m_data);
            SendLoginServerData(request);
            break;
        }
        // show takes a plain int and m_kind starts at -1, so an unlisted kind can get here.
        // Nothing is sent, and the dialog still closes.
        default: break;
    }
    close();
}
