#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "social/mail/MailSysLayer.h"
#include "social/messages/ActivityLayer.h"

void fillSocialRoutes() {
    routes().social.openActivityNotices = [] { ActivityLayer::showActivityLayer(engine::runningScene()); };
    routes().social.openMail = [] { MailSysLayer::showMailLayer(engine::runningScene()); };
    routes().social.mailWindow = []() -> engine::Node* { return MailSysLayer::INSTANCE.get(); };
}
