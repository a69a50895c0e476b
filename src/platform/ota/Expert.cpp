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
