// A picture's decoding begun on another thread as soon as its file is read, so that the frame that first draws the
// picture finds its pixels ready, or waits for what the other thread has begun instead of starting again.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Worker.h"
#include "engine/render/Image.h"

namespace engine {

class EarlyDecode {
public:
    /// Queues the decoding of `bytes` on `worker`. They are shared with the texture rather than copied, since a sheet's
    /// file may be well over a megabyte and the copy would be made in the frame that reads it. Pixels that nobody has
    /// taken once they are ready and a whole frame has gone by since the read are let go of, since a picture that is
    /// read need not be shown soon, or at all.
    static std::shared_ptr<EarlyDecode> start(Worker& worker, std::shared_ptr<const std::string> bytes);

    /// The pixels, once the other thread has them, waiting while it decodes; nothing when it had not begun (it will
    /// not begin now), when it let go of them or when the file is damaged. Gives them once.
    std::optional<Image> take();
    /// Whether the pixels may still be taken.
    bool isPending();
    /// The other thread will not begin, and what it has already made goes.
    void abandon();

private:
    enum class Stage { Queued, Running, Ended, Over };

    void decode();
    static void letGoAfterAFrame(Worker& worker, const std::shared_ptr<EarlyDecode>& early);

    std::mutex m_mutex;
    std::condition_variable m_ended;
    Stage m_stage = Stage::Queued;
    std::uint64_t m_readInStep = 0;              // Of the timers, on the game thread.
    std::shared_ptr<const std::string> m_bytes;  // Kept while the record lives: the texture holds them anyway.
    std::optional<Image> m_image;
};

}  // namespace engine
