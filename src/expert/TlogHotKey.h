#pragma once

#include "platform/rtl/ShortCut.h"

#include <QObject>

#include <functional>

class QEvent;

// Turns one shortcut into a system-wide hot key and raises OnHotKey when the user presses it,
// whichever window has the focus. A hidden object of its own receives the hot-key events.
class TlogHotKey : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TShortCut Key READ Key WRITE SetHotKey)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TlogHotKey(QObject *Owner = nullptr);
    ~TlogHotKey() override;

    // After the properties were set from a stored form: registers the key when enabled.
    void Loaded();

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool Value);
    TShortCut Key() const { return m_key; }
    void SetHotKey(TShortCut Value);
    // Whether the system holds the registration now; a refused key stays silent.
    bool IsRegistered() const { return m_registered; }
    // Tells the desktop what the hot key does, under a stable name: it offers it as an action
    // of the application (which works with no key held) and names it beside its key.
    void SetDesktopAction(const QString &name, const QString &description);
    // What the desktop shows of the action: its description, and the trigger the desktop bound
    // for the key where it chooses one itself (empty otherwise, or while it has not said).
    QString DesktopDescription() const;
    // The action's stable name ("new-entry"); empty while it has none.
    QString DesktopName() const;
    QString DesktopTrigger() const;
    // Tells whoever asked for the press through the desktop's action what it led to: empty
    // when the window opened, else why nothing did.
    void AnswerPress(const QString &refusal) const;

    TNotifyEvent OnHotKey;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The hidden window's message procedure while the component lives; false passes the
    // event on to the window.
    bool NewWindowProc(QEvent *Message);
    void RegisterKey();
    void UnRegisterKey();

    bool m_enabled = true;
    bool m_registered = false;
    TShortCut m_key = scNone;
    QObject *m_window = nullptr;
};
