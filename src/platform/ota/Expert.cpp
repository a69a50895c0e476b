/*
 * Implements the reference counting of experts, their hand-over to the host through one
 * process-wide receiver, and the application's list of components.
 */
#include "platform/ota/Expert.h"

namespace {
LibraryExpertReceiver expertReceiver = nullptr;
TApplication hostApplication;
} // namespace

TApplication *Application = &hostApplication;

int TInterface::AddRef() {
    return ++m_refCount;
}

int TInterface::Release() {
    // The count is copied first because m_refCount is gone after delete. An unshared expert goes
    // from 1 to 0 here.
    const int count = --m_refCount;
    if (count == 0)
        delete this;
    return count;
}

int TInterface::GetVersion() {
    return 3;
}

void RegisterLibraryExpert(TIExpert *expert) {
    if (expertReceiver)
        expertReceiver(expert);
    else
        expert->Release(); // no host to own it
}

void setLibraryExpertReceiver(LibraryExpertReceiver receiver) {
    expertReceiver = receiver;
}

void TApplication::InsertComponent(QObject *component) {
    if (!m_components.contains(component))
        m_components.append(component);
}

void TApplication::RemoveComponent(QObject *component) {
    m_components.removeAll(component);
}

QObjectList TApplication::Components() const {
    QObjectList result = children();
    // QPointer entries turn null when their object is destroyed, so they are skipped.
    for (const QPointer<QObject> &component : m_components) {
        if (component)
            result.append(component);
    }
    return result;
}
