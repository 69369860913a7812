// One seat of a table in a hall: empty, or the head of the player who sits there.
#pragma once

#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

struct stVornUserData;

class CHeadNode : public View {
public:
    CHeadNode();

    /// Stops waiting for the player's picture, and leaves the seat looking as it does.
    void forgetUser();
    void setNone();
    /// Somebody sits here. His picture follows once the platform knows him.
    void setUserSit();
    /// Does nothing for null, or for the user who is shown already.
    void updateDisplayUser(const stVornUserData* user);
    /// Empty while nobody's picture is shown.
    const std::string& userId() const { return m_userId; }

private:
    void bind(LayoutBindings& layout) override;
    void scaleFrames(float scale);

    engine::Ref<engine::Sprite> m_nullImage;
    engine::Ref<engine::Sprite> m_headImage;
    engine::Ref<engine::Sprite> m_coverImage_boy;
    engine::Ref<engine::Sprite> m_coverImage_girl;
    std::string m_userId;
};
