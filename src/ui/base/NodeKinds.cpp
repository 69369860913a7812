/*
 * Ties six widget classes to the names by which layouts create them.
 */
#include "ui/base/NodeKinds.h"

#include "engine/layout/Layout.h"
#include "ui/cards/CardNode.h"
#include "ui/dialogs/Waitting.h"
#include "ui/widgets/ChipNode.h"
#include "ui/widgets/ExchangeLoveAvatarBoarder.h"
#include "ui/widgets/VipHeadFrame.h"

// QxLayoutReader::readLayoutFile() runs this once, ahead of its first read, since a kind must be
// known before a layout names it.
void registerSharedNodeKinds() {
    using engine::Layout;
    Layout::registerKind<CardNode>("CardNode");
    Layout::registerKind<ChipNode>("ChipNode");
    Layout::registerKind<ExchangeLoveAvatarBoarder>("ExchangeLoveAvatarBoarder");
    Layout::registerKind<VipHdFmFangNode>("VipHdFmFangNode");
    Layout::registerKind<VipHdFmYuanNode>("VipHdFmYuanNode");
    Layout::registerKind<Waitting>("Waitting");
}
