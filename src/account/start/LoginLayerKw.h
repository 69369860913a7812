// The login scene. It starts the channel's login, takes it from step to step, and hands over to the login server.
#pragma once

#include "account/start/PhoneLoginForm.h"
#include "engine/scene/Scene.h"
#include "ui/base/Screen.h"

struct HttpLoginRecord;

class LoginLayerKw : public Screen {
public:
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<LoginLayerKw>()); }

    LoginLayerKw();

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void logInUnasked();
    /// False while a login is under way: a second press would start a second one.
    bool startLogin();
    void endLogin();
    void showVersion();
    void onPlatformLoginSucceeded();
    void onHttpLoginSucceeded(const HttpLoginRecord& login);
    void showFailure(std::string_view message);
    void giveUp();

    PhoneLoginForm m_phoneForm;
    engine::Ref<engine::Label> m_appVersion;
    engine::Ref<engine::Node> m_entries;
    bool m_loginInFlight = false;
};
