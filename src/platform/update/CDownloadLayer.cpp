/*
 * Shows, updates and closes the one download window through static calls. All three look it up
 * with openWindow, so progress or a close that comes without an open window is dropped. The window
 * is remembered by a weak reference only, which does not keep it alive.
 */
#include "platform/update/CDownloadLayer.h"

#include "platform/vorn/CVornGenerate.h"

namespace {

engine::Weak<CDownloadLayer> g_latest;

/// One that is closing no longer counts, so that a download which starts meanwhile gets a window.
CDownloadLayer* openWindow() {
    return g_latest && g_latest->isOnStage() && !g_latest->isClosing() ? g_latest.get() : nullptr;
}

}  // namespace

void CDownloadLayer::showDowloadLayer() {
    // A window that is already open is made visible again and keeps its progress.
    if (CDownloadLayer* window = openWindow()) return window->setVisible(true);
    const auto window = engine::make<CDownloadLayer>();
    window->open();
    g_latest = window;
}

void CDownloadLayer::setDownLoadProgress(int percent) {
    // Values outside the range are drawn at its ends: 130 shows as 100% and -5 as 0%.
    if (CDownloadLayer* window = openWindow()) window->showPercent(std::clamp(percent, 0, 100));
}

void CDownloadLayer::hideCDownloadLayer() {
    if (CDownloadLayer* window = openWindow()) window->close();
}

CDownloadLayer::CDownloadLayer() {
    // The layout comes first, because showPercent uses the bar and the label that bind takes from
    // it.
    loadLayout("download");
    showPercent(0);
}

void CDownloadLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "", "m_colorLayer");
    layout.member("m_progressSprite", m_bar);
    layout.member("persentLabel", m_percent);
}

void CDownloadLayer::backKeyPressed() {
    CVornGenerate::sharedVornGenerate()->onMoveTaskToBack();
}

void CDownloadLayer::showPercent(int percent) {
    m_bar->setPercent(static_cast<float>(percent));
    m_percent->setText(fmt::format("{}%", percent));
}
