// Founding a club: a name checked with the server while it is typed, an introduction, a logo and enough chips.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class ClubCreate : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// While the dialog exists.
    static inline ClubCreate* INSTANCE = nullptr;

    ClubCreate();
    ~ClubCreate() override;

    void handleCheckClubName(std::string_view answer);
    void setSelClubLogo(std::uint32_t logo);
    void onTextEditFinish() override;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void edit(engine::Node* input);
    void onCreate();

    engine::Ref<engine::Node> m_nameInput, m_contentInput;
    engine::Node* m_currentInput = nullptr;
    engine::Ref<engine::Label> m_nameLabel, m_contentLabel;
    engine::Ref<engine::Sprite> m_selfSprite;
    engine::Ref<engine::Node> m_selLogoTTF;
    std::uint32_t m_logo = 0;
    bool m_nameTaken = false;
};
