// Reference counting for engine objects: an intrusive count in the base class
// Ref and the small smart pointer RefPtr that holds one reference. A new
// object starts with no reference; the first RefPtr that takes it owns it, and
// the object is deleted when the last RefPtr lets go. Raw pointers never own.
#pragma once

#include <cstddef>
#include <utility>

namespace stage {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Adds a reference.
    void retain() { ++referenceCount; }

    // Drops a reference; deletes the object when none is left.
    void release() {
        if (--referenceCount == 0) delete this;
    }

    // References held now (0 for an object no RefPtr has taken yet).
    unsigned getReferenceCount() const { return referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned referenceCount = 0;
};

// Holds one reference to a Ref-derived object (or nothing). Converts to the
// raw pointer, so it can be handed to calls that take T*.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : pointer(object) {
        if (pointer) pointer->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.pointer) {}
    RefPtr(RefPtr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(pointer, other.pointer);
        return *this;
    }

    // Lets go of the object (deleting it when this was its last reference).
    void reset() {
        if (T* old = std::exchange(pointer, nullptr)) old->release();
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    operator T*() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }

private:
    T* pointer = nullptr;
};

// A new reference-counted object held by the returned pointer.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace stage
