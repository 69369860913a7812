// Downloads pictures into the data folder, each once, and shows them in the sprites that wait for them.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Worker.h"

namespace engine {
class Node;
}

class CDownLoadFile {
public:
    static CDownLoadFile* sharedDownLoadHandle();

    /// The sprite gets the picture in a later frame, drawn through the `mask` picture if one is named, and stops
    /// waiting for any other. After a failure it keeps what it shows. `force` throws away a copy that is on disk.
    void PushDownLoadFile(std::string_view url, engine::Node* sprite, std::string_view mask = {}, bool force = false);
    /// A sprite that is destroyed needs no such call.
    void RemoveDownLoadingFile(engine::Node* sprite);

    /// Without a "/" at the end.
    static std::string getDownLoadDir();
    static std::string getOutputFileName(std::string_view url);

private:
    struct stDownLoadSpriteInfo {
        engine::Weak<engine::Node> sprite;
        std::string mask;
    };

    enum class Stage { Waiting, Running, Decoding };

    struct stDownLoadInfo {
        std::string url;
        Stage stage;
        std::deque<stDownLoadSpriteInfo> sprites;
    };

    stDownLoadInfo* find(Stage stage);
    void GenerateDownLoad();
    bool DownLoad(const std::string& url, const std::string& path) const;
    void onDownLoadEnded(bool succeeded);
    void decode(stDownLoadInfo& download);
    void LoadImageFinished(const std::string& url, bool isPicture);

    std::vector<stDownLoadInfo> m_downloads;  // Game thread only; the worker sees one URL at a time.
    std::deque<stDownLoadSpriteInfo> m_beingShown;
    engine::Worker m_worker;
};

namespace Utilities {

/// The one picture file that every share uses.
inline std::string getShareImageFile() {
    return CDownLoadFile::getDownLoadDir() + "/share.jpg";
}

}  // namespace Utilities
