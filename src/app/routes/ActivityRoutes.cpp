#include "activity/relief/BrokeLayer.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"

void fillActivityRoutes() {
    routes().activity.showBrokePanel = BrokeLayer::show;
    routes().activity.openBrokeRelief = BrokeLayer::show;
}
