// The club rules: coloured paragraphs from the packaged rules file.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/base/Popup.h"
#include "ui/lists/ListContainer.h"

class ClubRule : public Popup {
public:
    ClubRule();

    /// Replaces the paragraphs by those of a rules document.
    void parse(const engine::XmlElement& root);
    const ListContainer& paragraphs() const { return *m_list; }

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_containerNode;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<ListContainer> m_list;
};
