// Reference counting: the base of counted objects, the pointer that owns them and the handle that only watches them.
// Counts are not atomic; counted objects belong to the game thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void addReference() const { ++m_references; }
    void dropReference() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    // Starts at one, so that a constructor may hand out `this`; make() takes that reference over.
    mutable int m_references = 1;
    mutable std::shared_ptr<bool> m_alive;
};

/// Shares the ownership of an Object. It converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->addReference();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->addReference();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->dropReference();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

    /// Whether nothing else owns the object.
    bool isOnlyOwner() const { return m_counted && m_counted->m_references == 1; }

    /// Takes over the reference that a new object is born with.
    static Ref adopt(T* object) {
        Ref ref;
        ref.m_object = object;
        ref.m_counted = object;
        return ref;
    }

private:
    T* m_object = nullptr;
    const Object* m_counted = nullptr;  // Kept apart so that a header can hold a Ref to a class it only declares.
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Points to an Object without keeping it alive, and reads as null once it is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_object(object) {
        if (object) m_alive = static_cast<const Object*>(object)->aliveFlag();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

/// Wraps a callback that may outlive `owner`: once the owner is gone, calling it does nothing.
template <class Callback>
auto whileAlive(Object* owner, Callback callback) {
    return [weak = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (const Ref<Object> alive = weak.get()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
