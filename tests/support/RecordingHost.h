#pragma once

#include "platform/gui/TImageList.h"
#include "platform/ota/Services.h"

#include <QAction>
#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

#include <memory>
#include <type_traits>

class RecordingHost;

// What a recording object is known by in the log: the interface it stands for.
class RecordedObject {
public:
    RecordedObject(RecordingHost &host, const char *tag)
        : m_host(host)
        , m_tag(QLatin1String(tag)) {}
    virtual ~RecordedObject() = default;
    const QString &tag() const { return m_tag; }

protected:
    RecordingHost &host() const { return m_host; }

private:
    RecordingHost &m_host;
    QString m_tag;
};

template <class T> struct IsInterfacePtr : std::false_type {};
template <class T> struct IsInterfacePtr<InterfacePtr<T>> : std::true_type {};

// How a value passed to or returned by the host reads in the log.
template <class T> QString argText(const T &value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return QString::number(qint64(value));
    } else if constexpr (std::is_same_v<T, QString>) {
        return QLatin1Char('"') + value + QLatin1Char('"');
    } else if constexpr (std::is_same_v<T, const char *>) {
        return value ? QLatin1Char('"') + QString::fromUtf8(value) + QLatin1Char('"')
                     : QStringLiteral("nil");
    } else if constexpr (IsInterfacePtr<T>::value) {
        auto *recorded = dynamic_cast<RecordedObject *>(value.get());
        return !value ? QStringLiteral("nil") : recorded ? recorded->tag() : QStringLiteral("?");
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<QObject, std::remove_pointer_t<T>>) {
        return value ? value->objectName() : QStringLiteral("nil");
    } else if constexpr (std::is_same_v<T, const QMetaObject *>) {
        return QLatin1String(value->className());
    } else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>) {
        return value ? QStringLiteral("pointer %1").arg(quintptr(value), 0, 16)
                     : QStringLiteral("nil");
    } else if constexpr (std::is_same_v<T, TOTAEditPos>) {
        return QStringLiteral("col %1 line %2").arg(value.Col).arg(value.Line);
    } else if constexpr (std::is_same_v<T, TOTACharPos>) {
        return QStringLiteral("char %1 line %2").arg(value.CharIndex).arg(value.Line);
    } else if constexpr (std::is_same_v<T, TContext>) {
        return QStringLiteral("context %1").arg(value.InstructionPointer);
    } else if constexpr (std::is_same_v<T, QSize>) {
        return QStringLiteral("%1x%2").arg(value.width()).arg(value.height());
    } else if constexpr (std::is_same_v<T, QPixmap>) {
        return QStringLiteral("pixmap %1x%2").arg(value.width()).arg(value.height());
    } else if constexpr (std::is_same_v<T, QColor>) {
        return value.name();
    } else if constexpr (std::is_same_v<T, QMetaType>) {
        return QLatin1String(value.name());
    } else if constexpr (std::is_same_v<T, QMetaProperty>) {
        return QLatin1String(value.name());
    } else if constexpr (std::is_same_v<T, TMethod>) {
        return QStringLiteral("method %1").arg(QLatin1String(value.Code.name()));
    } else if constexpr (std::is_same_v<T, QVariant>) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, QStringList>) {
        return value.join(QLatin1Char(','));
    } else if constexpr (std::is_same_v<T, QList<QAction *>>) {
        return QStringLiteral("%1 actions").arg(value.size());
    } else if constexpr (std::is_same_v<T, std::unique_ptr<QIODevice>>) {
        return value ? QStringLiteral("stream") : QStringLiteral("nil");
    } else {
        return value ? QStringLiteral("callback") : QStringLiteral("nil"); // std::function
    }
}

// A host whose every object records each operation called on it, with its arguments, and
// answers with a result of its own: a test checks that a wrapper calls the operation its
// name says with its arguments unchanged and hands the result back. It stands in as
// BorlandIDEServices while it lives and counts the handles held on its objects.
class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    QStringList calls;  // "IOTAModule.Save(true, false)"
    QString lastResult; // what the last operation answered
    QString failing;    // an operation ("IOTAModule.Save") that raises instead
    // References held on the host's objects beyond its own.
    int references() const { return m_references - m_ownReferences; }

    // The host's state that the locating members look at.
    bool hasModule = true;
    bool hasProjectGroup = true;
    bool hasProject = true;
    int fileCount = 2; // a source editor, then a form editor
    bool fileEditorsMissing = false;
    bool hasSourceEditor = true; // else the first file is a plain editor
    bool makesReadersAndWriters = true;
    bool hasDesigner = true;
    int viewCount = 1;
    QString fileSystem = QStringLiteral("fs");
    bool hasFileSystem = true;
    bool hasProcess = true;
    bool hasThread = true;
    bool hasBuilder = true;
    QByteArray text; // the source editor's text
    QList<TGUID> refusedServices;

    // The one recording object that stands for interface I.
    template <class I> InterfacePtr<I> object() const {
        for (const auto &entry : m_objects) {
            if (entry.first == I::IID)
                return InterfacePtr<I>(static_cast<I *>(entry.second.get()));
        }
        return {};
    }
    // A widget or object of type T that the host owns, for operations that answer one.
    template <class T> T *owned() {
        QObject *&slot = m_owned[QByteArray(T::staticMetaObject.className())];
        if (!slot) {
            if constexpr (std::is_base_of_v<QWidget, T>)
                slot = new T(static_cast<QWidget *>(nullptr));
            else
                slot = new T(nullptr);
            slot->setObjectName(QLatin1String(T::staticMetaObject.className()) +
                                QStringLiteral(" of the host"));
        }
        return static_cast<T *>(slot);
    }

    template <class... Args> static QString callText(const char *operation, const Args &...args) {
        QStringList texts{argText(args)...};
        return QStringLiteral("%1(%2)").arg(QLatin1String(operation),
                                            texts.join(QStringLiteral(", ")));
    }
    template <class R, class... Args> R record(const char *operation, const Args &...args) {
        calls.append(callText(operation, args...));
        lastResult.clear();
        if (failing == QLatin1String(operation))
            throw Exception(QStringLiteral("%1 failed").arg(QLatin1String(operation)));
        if constexpr (!std::is_void_v<R>) {
            R result = resultOf<R>();
            lastResult = argText(result);
            return result;
        }
    }
    template <class R> R answer(R actual) {
        lastResult = argText(actual);
        return actual;
    }

    InterfacePtr<IOTAEditor> fileEditor(int index) const;
    int readText(int position, char *buffer, int count) const;
    bool joinedQuery(const QString &tag, const TGUID &iid, void **object) const;

private:
    template <class R> R resultOf() {
        if constexpr (std::is_same_v<R, bool>)
            return true;
        else if constexpr (std::is_enum_v<R>)
            return static_cast<R>(1);
        else if constexpr (std::is_integral_v<R>)
            return R(42);
        else if constexpr (std::is_same_v<R, QString>)
            return QStringLiteral("result");
        else if constexpr (IsInterfacePtr<R>::value)
            return object<std::remove_pointer_t<decltype(R().get())>>();
        else if constexpr (std::is_pointer_v<R>)
            return owned<std::remove_pointer_t<R>>();
        else if constexpr (std::is_same_v<R, TOTAEditPos>)
            return TOTAEditPos{5, 6};
        else if constexpr (std::is_same_v<R, TOTACharPos>)
            return TOTACharPos{7, 8};
        else if constexpr (std::is_same_v<R, TContext>)
            return TContext{9, 10};
        else if constexpr (std::is_same_v<R, QSize>)
            return QSize(80, 25);
        else if constexpr (std::is_same_v<R, QStringList>)
            return QStringList{QStringLiteral("result")};
        else if constexpr (std::is_same_v<R, QVariant>)
            return QVariant(QStringLiteral("result"));
        else if constexpr (std::is_same_v<R, QList<QAction *>>)
            return QList<QAction *>{owned<QAction>()};
        else if constexpr (std::is_same_v<R, std::unique_ptr<QIODevice>>)
            return std::make_unique<QBuffer>();
        else
            return R{};
    }

    template <class I> void add(I *object);
    template <class I> friend class Recorded;

    QList<std::pair<TGUID, InterfacePtr<IInterface>>> m_objects;
    QHash<QByteArray, QObject *> m_owned;
    int m_references = 0;
    int m_ownReferences = 0;
    IBorlandIDEServices *m_previous = nullptr;
};

// The reference counting and query of every recording object; objects of other interfaces
// that the host joins to this one answer its queries too.
template <class I> class Recorded : public TInterfacedObject<I>, public RecordedObject {
public:
    using RecordedObject::RecordedObject;

    bool QueryInterface(const TGUID &iid, void **object) override {
        return TInterfacedObject<I>::QueryInterface(iid, object) ||
               host().joinedQuery(tag(), iid, object);
    }
    int AddRef() override {
        ++host().m_references;
        return TInterfacedObject<I>::AddRef();
    }
    int Release() override {
        --host().m_references;
        return TInterfacedObject<I>::Release();
    }

protected:
    template <class R, class... Args> R record(const char *operation, const Args &...args) {
        return host().template record<R>(operation, args...);
    }
    template <class R> R answer(R, R actual) { return host().answer(std::move(actual)); }
};
