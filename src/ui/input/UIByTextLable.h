// A label that offers a small menu when it is held for a second: copy, quick send, paste, clear.
#pragma once

#include <map>

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"

enum class ENUM_PLATE_TYPE { Copy = 1, Paste, Clear, QuickSend };

class UIByTextLable : public engine::Label {
public:
    static engine::Ref<UIByTextLable> create(std::string_view text = "", float fontSize = 24) {
        return engine::make<UIByTextLable>(text, fontSize);
    }

    /// The clipboard that all these labels share.
    static const std::string& getPlateText() { return m_sCopyText; }
    static void setPlateText(std::string_view text) { m_sCopyText = text; }

    UIByTextLable(std::string_view text, float fontSize);

    /// Only the first call counts.
    void setMenuItem(bool copy, bool paste, bool clear);
    void setQuickSenddTarget(std::function<void(UIByTextLable&)> send) { m_quickSend = std::move(send); }
    /// Hands every choice to a field that lies under the label.
    void setOwningField(std::function<void(ENUM_PLATE_TYPE)> doOpt) { m_fieldOpt = std::move(doOpt); }
    void setOptMenu(bool visible);
    void doOpt(ENUM_PLATE_TYPE type);

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch&) override { endPress(); }

private:
    static inline std::string m_sCopyText;

    bool offers(ENUM_PLATE_TYPE type);
    /// Whether the press had lasted long enough.
    bool endPress();
    void buildPopup();
    void showPopup(engine::Point at);

    std::map<ENUM_PLATE_TYPE, bool> m_enabled;
    std::function<void(UIByTextLable&)> m_quickSend;
    std::function<void(ENUM_PLATE_TYPE)> m_fieldOpt;
    engine::Ref<engine::ColorLayer> m_highlight;
    engine::Ref<engine::Node> m_popup;
    bool m_held = false;
};
