/*
 * The three action handlers read the text that their button shows at the moment of the press and
 * hand it to a method of the Java activity. This class sets none of these texts itself, so what
 * the buttons show is also the data that is dialled, opened or copied.
 */
#include "account/dialogs/Customer.h"

#include "common/device/JavaClasses.h"
#include "engine/core/Log.h"
#include "platform/analytics/CUmengGenerate.h"
#include "ui/dialogs/MyToast.h"

namespace {

// Reaches the activity's method by name. A failed call leaves a warning in the log and nothing
// else, so the handler that made it carries on.
void callActivity(std::string_view method, std::string_view text) {
    if (!Java::kActivity.call(method, std::string(text))) engine::log::warning("the activity has no {}", method);
}

}  // namespace

void Customer::show(engine::Node* parent) {
    const auto panel = engine::make<Customer>();
    CUmengGenerate::sharedUmengGenerate()->onEventOpenService();
    panel->open(parent);
}

Customer::Customer() {
    loadLayout("customer");
}

void Customer::bind(LayoutBindings& layout) {
    // A touch beside the 500 by 450 of the container closes the panel.
    bindFrame(layout, "container", "dim");
    layout.member("callBtn", m_call);
    layout.member("qqBtn", m_qq);
    layout.member("vornBtn", m_platformId);
    layout.handler("oncall", [this] {
        engine::log::info("tel:{}", m_call->shownText());
        callActivity("callCustomer", m_call->shownText());
    });
    layout.handler("onqq", [this] {
        engine::log::info("qq tel:{}", m_qq->shownText());
        callActivity("openQQ", m_qq->shownText());
    });
    layout.handler("onvorn", [this] {
        callActivity("copyVorn", m_platformId->shownText());
        MyToast::sendeToast("已复制到剪切板");
    });
    layout.handler("onclose", [this] { removeFromParent(); });
}
