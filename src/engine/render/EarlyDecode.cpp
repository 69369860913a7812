#include "engine/render/EarlyDecode.h"

namespace engine {

std::shared_ptr<EarlyDecode> EarlyDecode::start(Worker& worker, std::shared_ptr<const std::string> bytes) {
    auto early = std::make_shared<EarlyDecode>();
    early->m_bytes = std::move(bytes);
    early->m_readInStep = Timers::steps();
    worker.post([&worker, early]() -> Worker::Result {
        early->decode();
        return [&worker, early] { letGoAfterAFrame(worker, early); };
    });
    return early;
}

void EarlyDecode::letGoAfterAFrame(Worker& worker, const std::shared_ptr<EarlyDecode>& early) {
    // A result comes in a frame's update, and the picture may have been read earlier in that frame, before its draw.
    // One more trip through the worker brings it to the next frame's update at the soonest.
    if (Timers::steps() > early->m_readInStep + 1) return early->abandon();
    worker.post([&worker, early]() -> Worker::Result { return [&worker, early] { letGoAfterAFrame(worker, early); }; });
}

void EarlyDecode::decode() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage != Stage::Queued) return;
        m_stage = Stage::Running;
    }
    std::optional<Image> image = Image::decode(*m_bytes);
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage == Stage::Running) {
            m_image = std::move(image);
            m_stage = Stage::Ended;
        }
    }
    m_ended.notify_all();
}

std::optional<Image> EarlyDecode::take() {
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_stage != Stage::Running; });
    m_stage = Stage::Over;
    return std::exchange(m_image, std::nullopt);
}

bool EarlyDecode::isPending() {
    const std::lock_guard lock(m_mutex);
    return m_stage != Stage::Over;
}

void EarlyDecode::abandon() {
    const std::lock_guard lock(m_mutex);
    m_stage = Stage::Over;
    m_image.reset();
}

}  // namespace engine
