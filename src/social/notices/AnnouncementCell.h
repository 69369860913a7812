// One title in the list of the announcement board.
#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class AnnouncementCell : public View {
public:
    /// `title` is notice markup, of which the first paragraph counts.
    AnnouncementCell(std::string_view title, std::function<void()> onPressed);

    void setSelected(bool selected) { m_button->setEnabled(!selected); }
    const std::string& title() const { return m_title->text(); }

private:
    void bind(LayoutBindings& layout) override;

    std::function<void()> m_onPressed;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Label> m_title;
};
