#include "app/RouteTable.h"

#include "common/Routes.h"
#include "net/CHttpHandle.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"

void fillRoutes() {
    routes().platform.moveTaskToBack = [] { CVornGenerate::sharedVornGenerate()->onMoveTaskToBack(); };
    routes().platform.shake = [] { CVornGenerate::sharedVornGenerate()->onShake(); };
    routes().platform.ownCity = [] { return CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->city; };

    routes().net.requestAppConfig = [](const std::string& url) {
        CHttpHandle::shareHttpHandle()->sendGetData(url, HttpTag::kApp);
    };

    routes().state.ownCharId = [] { return static_cast<std::int32_t>(clientState().role().charID); };
}
