#include "club/page/ClubAllocation.h"

#include "ui/base/QxLayoutReader.h"

ClubAllocation::ClubAllocation() {
    const auto root = QxLayoutReader::readLayoutFile("lianmeng_1interfaceF_a");
    setSize(root->size());
    addChild(root, -1);
    setKeysEnabled(true);
    // It binds nothing, so the amount stands in the middle of the panel.
    m_label = add<engine::Label>("", 25.f);
    m_label->setAnchor({0, 0});
    m_label->setPosition(size().center());
}
