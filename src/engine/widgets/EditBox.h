// An input field with a background and a cursor. A tap opens the keyboard; the end of a long text stays in view.
#pragma once

#include "engine/nodes/ClipNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/TextField.h"

namespace engine {

/// Its ValueChanged event comes when the keyboard closes.
class EditBox : public Control {
public:
    explicit EditBox(std::string_view picture = "");

    /// For the placeholder, colours, mask and length limit.
    TextField* field() const { return m_field; }
    const std::string& value() const { return m_field->value(); }
    void setValue(std::string_view value) { m_field->setValue(value); }

    ControlEvent mainEvent() const override { return ControlEvent::ValueChanged; }
    std::string_view shownText() const override { return m_field->text(); }

protected:
    void tapped() override { m_field->openKeyboard(); }
    void resized() override;

private:
    class Field;

    void arrange();

    Ref<NineSliceSprite> m_background;
    Ref<ClipNode> m_window = make<ClipNode>();
    Ref<ColorLayer> m_cursor = make<ColorLayer>();
    Ref<TextField> m_field;
};

}  // namespace engine
