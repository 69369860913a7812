// Asks a question with two buttons. The close button and the back key answer neither.
#pragma once

#include <cstddef>
#include <span>

#include "engine/widgets/Button.h"
#include "ui/base/DialogLayer.h"

class TwoBtnDialog : public DialogLayer {
public:
    enum class Side { Left, Right };

    /// Gets the dialog's own copy of the data. An empty handler only closes the dialog.
    using Handler = std::function<void(std::span<const std::byte> data)>;

    /// Opens on the running scene. Once `owner` has left the stage no handler is called; a service passes null.
    static engine::Ref<TwoBtnDialog> create(engine::Node* owner, Handler left, Handler right,
                                            std::span<const std::byte> data = {});

    TwoBtnDialog(engine::Node* owner, Handler left, Handler right, std::span<const std::byte> data);

    void setDesc(std::string_view text) { m_desc->setText(text); }
    void setLeftBtnTitle(std::string_view title) { m_left_btn->setTitle(title); }
    void setRightBtnTitle(std::string_view title) { m_right_btn->setTitle(title); }
    /// The button that stands out as the expected answer; at first the right one.
    void setMainButton(Side side);
    void setDelayAutoClose(float seconds);
    void HideLayer();

    void backKeyPressed() override { HideLayer(); }

private:
    void bind(LayoutBindings& layout) override;
    void answer(const Handler& handler);

    engine::Ref<engine::Label> m_desc;
    engine::Ref<engine::Button> m_left_btn;
    engine::Ref<engine::Button> m_right_btn;
    Side m_mainButton = Side::Right;
    std::optional<engine::Weak<engine::Node>> m_owner;
    Handler m_left;
    Handler m_right;
    std::vector<std::byte> m_data;
};
