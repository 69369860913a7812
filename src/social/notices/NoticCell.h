// An older cell of a notice: its title over its first paragraph, as two labels.
#pragma once

#include "engine/nodes/Label.h"

class NoticCell : public engine::Node {
public:
    NoticCell();

    void setContent(std::string_view title, std::string_view content);
    /// Gives the label the first paragraph of the markup; without one it keeps the raw text.
    static void onReadXml(std::string_view markup, engine::Label& label);
    void updatePos();

    engine::Label& title() const { return *m_title; }
    engine::Label& content() const { return *m_content; }

private:
    engine::Ref<engine::Label> m_title;
    engine::Ref<engine::Label> m_content;
};
