// One row of the task tab: a task's picture, name, description, reward and progress, and the button that claims it.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "proto/Rewards.h"
#include "ui/base/Screen.h"

class TaskCell : public View {
public:
    static constexpr float kCellHeight = 90;

    TaskCell();

    /// `index` is the row's place in the list; the first has no separator above it.
    void setData(const Proto::questItem& task, int index);
    int taskId() const { return m_id; }
    static float getCellHeight() { return kCellHeight; }

private:
    void bind(LayoutBindings& layout) override;
    void OnSurClick();
    void showPicture();

    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_description;
    engine::Ref<engine::Label> m_reward;
    engine::Ref<engine::Label> m_progress;
    engine::Ref<engine::Label> m_taskProcess;
    engine::Ref<engine::Label> m_taskTotal;
    engine::Ref<engine::Node> m_line;
    engine::Ref<engine::Button> m_sur;
    engine::Ref<engine::Sprite> m_picture;
    int m_id = 0;
    int m_shownState = 1;
    int m_pictureOf = 0;
};
