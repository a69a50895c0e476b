#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class QWidget;

// The host's older reference-counted object base, from which its experts derive. An object
// starts with one reference, held by whoever created it.
class TInterface {
public:
    TInterface() = default;
    TInterface(const TInterface &) = delete;
    TInterface &operator=(const TInterface &) = delete;

    virtual int AddRef();
    virtual int Release();
    virtual int GetVersion();

protected:
    virtual ~TInterface() = default;

private:
    std::atomic<int> m_refCount{1};
};

enum TExpertStyle { esStandard, esForm, esProject, esAddIn };
enum TExpertStateMember { esEnabled = 0x1, esChecked = 0x2 };
using TExpertState = int; // set of TExpertStateMember
using HICON = quintptr;

// An add-in as the host sees it: asked for its identity, its menu text, and run from there.
class TIExpert : public TInterface {
public:
    virtual QString GetName() = 0;
    virtual QString GetAuthor() = 0;
    virtual QString GetComment() = 0;
    virtual QString GetPage() = 0;
    virtual HICON GetGlyph() = 0;
    virtual TExpertStyle GetStyle() = 0;
    virtual TExpertState GetState() = 0;
    virtual QString GetIDString() = 0;
    virtual QString GetMenuText() = 0;
    virtual void Execute() = 0;
};

// Hands an expert to the host, which owns it from then on. The host installs the receiver
// before it loads packages.
Q_DECL_EXPORT void RegisterLibraryExpert(TIExpert *expert);
using LibraryExpertReceiver = void (*)(TIExpert *expert);
Q_DECL_EXPORT void setLibraryExpertReceiver(LibraryExpertReceiver receiver);

// The host's application object: what an add-in may ask of the running IDE. It owns the
// IDE's top-level components (editor windows), which cannot be its Qt children.
class Q_DECL_EXPORT TApplication : public QObject {
    Q_OBJECT

public:
    QWidget *MainForm = nullptr;
    // The application's own window, captioned with the product name.
    QWidget *Handle = nullptr;

    // A component leaves the list by itself when it is destroyed.
    void InsertComponent(QObject *component);
    void RemoveComponent(QObject *component);
    // The components the application owns, in the order they came.
    QObjectList Components() const;

private:
    QList<QPointer<QObject>> m_components;
};

extern Q_DECL_EXPORT TApplication *Application;
