#include "social/notices/NoticeLines.h"

#include <cmath>

#include "engine/core/Utf8.h"
#include "social/notices/BroadcastText.h"

namespace {

constexpr int kBytesPerTry = 10;
constexpr float kEllipsisWidth = 30;

float widthOf(const DropText& run) {
    return std::floor(makeBroadcastText(run)->width());
}

/// A start of the run that is at most `room` wide and ends between characters; its text may be empty.
DropText startThatFits(const DropText& run, float room) {
    DropText start = run;
    // No character is narrower than a unit for each of its bytes, so longer starts need not be measured.
    const int longest = std::min(static_cast<int>(run.text.size()) - 1, static_cast<int>(room));
    for (int bytes = longest; bytes > 0; bytes -= kBytesPerTry) {
        start.text = engine::utf8::fit(run.text, static_cast<std::size_t>(bytes));
        if (widthOf(start) <= room) return start;
    }
    start.text.clear();
    return start;
}

}  // namespace

std::vector<NoticePiece> breakNotice(const DropConfig& notice, float width) {
    if (notice.runs.empty()) return {};
    std::vector<NoticePiece> pieces;
    float x = 0;
    bool onSecondLine = false;
    const auto place = [&](const DropText& run) {
        if (run.text.empty()) return;
        pieces.push_back({run, x, onSecondLine});
        x += widthOf(run);
    };

    place(notice.runs.front());
    // A first run wider than the row has the first line to itself, and the second starts at the edge.
    const float indent = x > width ? 0 : x;
    if (x > width) {
        x = indent;
        onSecondLine = true;
    }
    for (auto next = notice.runs.begin() + 1; next != notice.runs.end(); ++next) {
        DropText run{next->text, next->color, notice.runs.front().size};
        if (!onSecondLine && x + widthOf(run) > width) {
            const DropText start = startThatFits(run, width - x);
            place(start);
            run.text.erase(0, start.text.size());
            x = indent;
            onSecondLine = true;
        }
        if (x + widthOf(run) > width) {
            place(startThatFits(run, width - x - kEllipsisWidth));
            place({"...", run.color, run.size});
            break;
        }
        place(run);
    }
    return pieces;
}
