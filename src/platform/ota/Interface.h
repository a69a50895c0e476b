#pragma once

#include "platform/ota/Guid.h"
#include "platform/rtl/Exception.h"

#include <atomic>
#include <utility>

// The root of the host's reference-counted interfaces. Each interface names its identifier in
// a static IID so that it can be asked for by query.
class IInterface {
public:
    static constexpr TGUID IID = TGUID::parse("{00000000-0000-0000-C000-000000000046}");

    virtual bool QueryInterface(const TGUID &iid, void **object) = 0;
    virtual int AddRef() = 0;
    virtual int Release() = 0;

protected:
    virtual ~IInterface() = default;
};

// Holds one reference to an interface and releases it when it goes, as the host's interface
// variables do.
template <class T> class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) {}
    // Takes a new reference to the object.
    explicit InterfacePtr(T *object)
        : m_object(object) {
        if (m_object)
            m_object->AddRef();
    }
    InterfacePtr(const InterfacePtr &other)
        : InterfacePtr(other.m_object) {}
    InterfacePtr(InterfacePtr &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    InterfacePtr &operator=(InterfacePtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~InterfacePtr() {
        if (m_object)
            m_object->Release();
    }

    // Wraps an object whose reference the caller already holds.
    static InterfacePtr adopt(T *object) {
        InterfacePtr p;
        p.m_object = object;
        return p;
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

// The query helper: the object's I interface, or none when it does not answer.
template <class I> InterfacePtr<I> Supports(IInterface *object) {
    void *result = nullptr;
    if (!object || !object->QueryInterface(I::IID, &result))
        return {};
    return InterfacePtr<I>::adopt(static_cast<I *>(result));
}

template <class I, class T> InterfacePtr<I> Supports(const InterfacePtr<T> &object) {
    return Supports<I>(static_cast<IInterface *>(object.get()));
}

// The "as" cast: the I interface, or the platform's interface-cast error.
template <class I> InterfacePtr<I> InterfaceCast(IInterface *object) {
    InterfacePtr<I> result = Supports<I>(object);
    if (!result)
        throw EIntfCastError(QStringLiteral("Interface not supported"));
    return result;
}

// Finds iid along an interface's chain of bases (each interface names its parent as Base).
template <class I> bool findInterface(I *self, const TGUID &iid, void **object) {
    if (iid == I::IID) {
        *object = self;
        return true;
    }
    if constexpr (requires { typename I::Base; })
        return findInterface<typename I::Base>(self, iid, object);
    else
        return false;
}

// Implements reference counting and the query for every interface listed and their bases. The
// object frees itself when the last reference goes.
template <class First, class... Others> class TInterfacedObject : public First, public Others... {
public:
    bool QueryInterface(const TGUID &iid, void **object) override {
        *object = nullptr;
        const bool found = findInterface<First>(this, iid, object) ||
                           (findInterface<Others>(this, iid, object) || ...);
        if (found)
            AddRef();
        return found;
    }
    int AddRef() override { return ++m_refCount; }
    int Release() override {
        const int count = --m_refCount;
        if (count == 0)
            delete this;
        return count;
    }

private:
    std::atomic<int> m_refCount{0};
};
