/*
 * Shows two kit layouts in turn, each in an emptied scene, and saves a picture of each.
 */
#include "support/Stage.h"
#include "ui/base/QxLayoutReader.h"

namespace {

using KitTest = Stage;

TEST_F(KitTest, ShowsEveryStyle) {
    loadSheets();
    for (const char* page : {"kit_page", "kit_scene"}) {
        scene()->removeAllChildren();
        scene()->addChild(QxLayoutReader::readLayoutFile(page));
        saveScreen(page);
    }
}

}  // namespace
