// Shows how far the Java side has come with downloading an update. There is one such window at a time.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "ui/base/Popup.h"

class CDownloadLayer : public Popup {
public:
    static void showDowloadLayer();
    /// These two do nothing without a window.
    static void setDownLoadProgress(int percent);
    static void hideCDownloadLayer();

    CDownloadLayer();

    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void showPercent(int percent);

    engine::Ref<engine::Progress> m_bar;
    engine::Ref<engine::Label> m_percent;
};
