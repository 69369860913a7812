// A skeletal animation: bones that carry pictures and move by keyframes, grouped into movements played by name.
//
// An animation NAME lies in the folder "animation/NAME/": its pictures in the sheet "NAME0.plist" (with "NAME0.png")
// and its description in "NAME.ExportJson", a JSON object of our own:
//
//   { "bones": [ {"name": "arrow", "picture": "zhizhen_arrow.png", "x": 0, "y": 0, "z": 0} ],
//     "movements": { "Play": { "duration": 1.2, "loop": true,
//                              "keys": { "arrow": [ {"time": 0, "rotation": -20}, {"time": 0.6, "rotation": 20} ] } } }
//                              }
//
// A bone's rest pose is its x, y (offset from the node's centre), rotation, scale and opacity; a key sets any of them
// at its time, in seconds from the movement's start, and the pose runs in a straight line between keys. A bone without
// keys in a movement rests. A movement runs for its duration, then ends or, when it loops, starts again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class Armature : public Node {
public:
    enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };
    using Listener = std::function<void(Armature& armature, MovementEvent event, const std::string& movement)>;

    struct Pose {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scale = 1;
        float opacity = 255;
    };

    /// Null, with a warning, when the description or the sheet is missing or damaged.
    static Ref<Armature> load(std::string_view name);

    /// Starts the movement from its beginning. An unknown name logs a warning and changes nothing.
    void play(std::string_view movement);
    /// The movement that was played last, running or ended; "" before the first.
    const std::string& movement() const { return m_playing; }
    bool isPlaying() const { return m_running; }
    bool hasMovement(std::string_view movement) const { return m_movements.contains(movement); }
    float movementDuration(std::string_view movement) const;

    /// Hears of each start, of the end of a movement that does not loop and of each pass of one that does.
    void setMovementListener(Listener listener) { m_listener = std::move(listener); }

    /// The bone's picture, or null for a name that the description lacks.
    Sprite* bone(std::string_view name) const;

private:
    struct Key {
        float time = 0;
        std::optional<float> x, y, rotation, scale, opacity;
    };
    struct Track {
        std::size_t bone = 0;
        std::vector<Key> keys;  ///< In order of time.
    };
    struct Movement {
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };
    struct Bone {
        std::string name;
        Ref<Sprite> sprite;
        Pose rest;
    };

    bool describe(std::string_view name, std::string_view description);
    void step(float seconds);
    void pose(float time);
    void tell(MovementEvent event);

    std::vector<Bone> m_bones;
    std::map<std::string, Movement, std::less<>> m_movements;
    std::string m_playing;
    float m_time = 0;
    bool m_running = false;
    Listener m_listener;
};

}  // namespace engine
