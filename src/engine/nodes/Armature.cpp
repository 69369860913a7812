/*
 * Loads a described animation into bones, each with a child sprite and a rest pose, and movements,
 * each with tracks of keys that refer to bones by index. play() selects a movement, and a timer
 * that runs every frame then advances the time through step(). From there pose() sets the sprites
 * by interpolating the keys, and tell() informs the listener last, once time, state and pose are
 * up to date.
 */
#include "engine/nodes/Armature.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FrameCache.h"

namespace engine {

namespace {

// Keeps an absent or non-numeric value apart from 0, so that a caller can fall back to a default
// or leave a property unset.
std::optional<float> number(const JsonValue& object, std::string_view key) {
    const JsonValue value = object[key];
    if (!value.isNumber()) return std::nullopt;
    return static_cast<float>(value.real());
}

/// The value of one property at `time`, in a straight line between the keys that set it.
template <class Key>
float between(const std::vector<Key>& keys, std::optional<float> Key::*property, float time, float rest) {
    // Finds the last key at or before `time` and the first one after it, skipping keys that do not
    // set this property. Stopping at the first later key relies on the keys being sorted.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (!(key.*property)) continue;
        if (key.time <= time) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before && !after) return rest;
    // Before its first key a property already has that key's value, not the rest value; after its
    // last key it keeps the last value.
    if (!before) return *(after->*property);
    if (!after || after->time <= before->time) return *(before->*property);
    // With rotation -20 at 0 and 20 at 0.6, time 0.15 gives a share of 0.25 and a rotation of -10.
    const float share = (time - before->time) / (after->time - before->time);
    return *(before->*property) + share * (*(after->*property) - *(before->*property));
}

}  // namespace

Ref<Armature> Armature::load(std::string_view name) {
    const std::string folder = fmt::format("animation/{}/", name);
    const auto description = Files::read(fmt::format("{}{}.ExportJson", folder, name));
    if (!description) {
        log::warning("animation {} has no description", name);
        return nullptr;
    }
    // The sheet's frames are added before describe() makes the sprites, which name their pictures.
    if (!FrameCache::shared().addFrames(fmt::format("{}{}0.plist", folder, name))) return nullptr;
    Ref<Armature> armature = make<Armature>();
    if (!armature->describe(name, *description)) return nullptr;
    return armature;
}

bool Armature::describe(std::string_view name, std::string_view description) {
    const auto root = JsonValue::parseObject(description);
    if (!root || !(*root)["bones"].isArray() || !(*root)["movements"].isObject()) {
        log::warning("the description of animation {} is damaged", name);
        return false;
    }
    for (const JsonValue& entry : (*root)["bones"].items()) {
        Bone bone{entry["name"].text(), make<Sprite>(entry["picture"].text()), {}};
        // A bone may leave out any of these; it then rests at the centre, upright, at full size
        // and opaque.
        bone.rest = {number(entry, "x").value_or(0), number(entry, "y").value_or(0),
                     number(entry, "rotation").value_or(0), number(entry, "scale").value_or(1),
                     number(entry, "opacity").value_or(255)};
        addChild(bone.sprite, static_cast<int>(entry["z"].integer()));
        m_bones.push_back(std::move(bone));
    }
    const JsonValue movements = (*root)["movements"];
    for (const std::string& movementName : movements.keys()) {
        const JsonValue entry = movements[movementName];
        // A negative duration counts as 0, so that step() never has to deal with one.
        Movement movement{std::max(0.f, number(entry, "duration").value_or(0)), entry["loop"].boolean(), {}};
        const JsonValue keys = entry["keys"];
        for (const std::string& boneName : keys.isObject() ? keys.keys() : std::vector<std::string>{}) {
            const auto bone = std::ranges::find(m_bones, boneName, &Bone::name);
            if (bone == m_bones.end()) {
                log::warning("movement {} of animation {} moves the unknown bone {}", movementName, name, boneName);
                continue;
            }
            // The index stays valid because bones are only ever added, and all of them before the
            // first movement is read.
            Track track{static_cast<std::size_t>(bone - m_bones.begin()), {}};
            for (const JsonValue& key : keys[boneName].items()) {
                // Properties that the key lacks stay empty instead of becoming 0, so between() can
                // look past this key for them.
                track.keys.push_back({number(key, "time").value_or(0), number(key, "x"), number(key, "y"),
                                      number(key, "rotation"), number(key, "scale"), number(key, "opacity")});
            }
            // Keys may be listed in any order. Those with equal times keep theirs, so the last of
            // them counts from that moment on, which allows a sudden jump.
            std::ranges::stable_sort(track.keys, {}, &Key::time);
            movement.tracks.push_back(std::move(track));
        }
        m_movements[movementName] = std::move(movement);
    }
    timers().everyFrame("armature", [this](float seconds) { step(seconds); });
    m_time = 0;
    // Shows the rest pose until something is played. pose() cannot do it here, since it looks up
    // m_playing, which play() has not set yet.
    for (Bone& bone : m_bones) {
        bone.sprite->setPosition({bone.rest.x, bone.rest.y});
        bone.sprite->setRotation(bone.rest.rotation);
        bone.sprite->setScale(bone.rest.scale);
        bone.sprite->setOpacity(static_cast<int>(bone.rest.opacity));
    }
    return true;
}

float Armature::movementDuration(std::string_view movement) const {
    const auto found = m_movements.find(movement);
    return found == m_movements.end() ? 0 : found->second.duration;
}

// The armature shares ownership of the sprite through m_bones. While a movement runs, pose()
// overwrites any position, rotation, scale or opacity set from outside.
Sprite* Armature::bone(std::string_view name) const {
    const auto found = std::ranges::find(m_bones, name, &Bone::name);
    return found == m_bones.end() ? nullptr : found->sprite.get();
}

void Armature::play(std::string_view movement) {
    if (!m_movements.contains(movement)) {
        log::warning("an animation has no movement {}", movement);
        return;
    }
    // Set only after the name has been found: step() and pose() use the result of their lookup
    // unchecked.
    m_playing = movement;
    m_time = 0;
    m_running = true;
    pose(0);
    tell(MovementEvent::Start);
}

void Armature::step(float seconds) {
    if (!m_running) return;
    const Movement& movement = m_movements.find(m_playing)->second;
    m_time += seconds;
    // A looping movement of 1.2 seconds at 1.15 that gets a frame of 0.1 reaches 1.25, wraps to
    // 0.05 and reports one pass. With a duration of 0 the time stays at 0 and every frame reports
    // a pass.
    if (m_time < movement.duration) return pose(m_time);
    if (!movement.loops) {
        // Cleared before the listener is told, so that a movement it starts from there keeps
        // running.
        m_running = false;
        pose(movement.duration);
        return tell(MovementEvent::Complete);
    }
    // A frame longer than a pass reports the pass once; the pose carries on from where the time falls.
    m_time = movement.duration > 0 ? std::fmod(m_time, movement.duration) : 0;
    pose(m_time);
    tell(MovementEvent::LoopComplete);
}

void Armature::pose(float time) {
    // Every bone goes back to rest first; otherwise one without a track here would keep its pose
    // from the movement played before.
    for (Bone& bone : m_bones) {
        bone.sprite->setPosition({bone.rest.x, bone.rest.y});
        bone.sprite->setRotation(bone.rest.rotation);
        bone.sprite->setScale(bone.rest.scale);
        bone.sprite->setOpacity(static_cast<int>(bone.rest.opacity));
    }
    for (const Track& track : m_movements.find(m_playing)->second.tracks) {
        Bone& bone = m_bones[track.bone];
        // Each property is interpolated by itself, and one that no key of the track sets takes its
        // rest value.
        bone.sprite->setPosition(
            {between(track.keys, &Key::x, time, bone.rest.x), between(track.keys, &Key::y, time, bone.rest.y)});
        bone.sprite->setRotation(between(track.keys, &Key::rotation, time, bone.rest.rotation));
        bone.sprite->setScale(between(track.keys, &Key::scale, time, bone.rest.scale));
        bone.sprite->setOpacity(static_cast<int>(between(track.keys, &Key::opacity, time, bone.rest.opacity)));
    }
}

void Armature::tell(MovementEvent event) {
    // The listener may stop this node or play another movement.
    if (m_listener) m_listener(*this, event, m_playing);
}

}  // namespace engine
