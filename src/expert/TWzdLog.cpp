/*
 * Sets up the add-in when the host creates the expert and takes it down when the expert is
 * destroyed. The constructor adds the menu item, loads the stored settings into the shared
 * variables and creates two hot keys; the menu item and the host's own Execute call both lead to
 * the same modal control panel. The hot keys, the configuration path and the open flag live
 * outside the class, so other code can see them.
 */
#include "expert/TWzdLog.h"

#include "expert/ExpertState.h"
#include "expert/ModalRun.h"
#include "expert/THotKeyLog.h"
#include "expert/TIDEMenuItem.h"
#include "settings/gui/TfrmConfigLog.h"
#include "settings/SettingsStore.h"

#include "platform/rtl/ShortCut.h"

#include <QCoreApplication>

TWzdLog::TWzdLog() {
    m_menuItem = new TIDEMenuItem(QStringLiteral("ToolsMenu"), 3);
    // The menu item is also the connection's context object, so the connection ends when the item
    // is deleted.
    QObject::connect(m_menuItem, &QAction::triggered, m_menuItem, [this] { OnClick(m_menuItem); });
    // J, the first letter, is free among the Tools menu's own keys.
    m_menuItem->setText(QStringLiteral("&") + GetMenuText());
    m_menuItem->setShortcut(QKeySequence());
    m_menuItem->setObjectName(QStringLiteral("AddInItemEn"));

    // The settings are read before the hot keys are created, because both shortcuts come from them
    // as text.
    const SettingsStore::ExpertSettings settings = SettingsStore::readExpertSettings();
    ConfigPath = settings.configPath;
    savewindowPos = settings.savewindowPos;

    logHotKey1 = new THotKeyLog;
    logHotKey1->SetHotKey(TextToShortCut(settings.newlogShortcut));
    // The lambda holds the key object itself rather than reading the shared pointer, so it doesn't
    // depend on what that pointer holds later.
    logHotKey1->OnHotKey = [key = logHotKey1](QObject *sender) { key->logHotKey1HotKey(sender); };
    logHotKey1->SetDesktopAction(QStringLiteral("new-entry"),
                                 QCoreApplication::translate("TWzdLog", "New work log entry"));
    logHotKey2 = new THotKeyLog;
    logHotKey2->SetHotKey(TextToShortCut(settings.logreviewShortcut));
    logHotKey2->OnHotKey = [key = logHotKey2](QObject *sender) { key->logHotKey2HotKey(sender); };
    logHotKey2->SetDesktopAction(QStringLiteral("review"),
                                 QCoreApplication::translate("TWzdLog", "Review the work log"));
}

TWzdLog::~TWzdLog() {
    delete m_menuItem;
    delete logHotKey1;
    // The pointer is shared, so it is cleared to leave no dangling address for other readers.
    logHotKey1 = nullptr;
    delete logHotKey2;
    logHotKey2 = nullptr;
}

QString TWzdLog::GetName() {
    // Asking for the name also stores the application and its main form in shared variables, so
    // this getter has a side effect.
    Form = Application->MainForm;
    App = Application;
    return QStringLiteral("Jotrix");
}

QString TWzdLog::GetAuthor() {
    return QStringLiteral("Edrimont");
}

QString TWzdLog::GetComment() {
    return QStringLiteral("Jotrix Expert");
}

QString TWzdLog::GetPage() {
    return {};
}

HICON TWzdLog::GetGlyph() {
    return 0;
}

TExpertStyle TWzdLog::GetStyle() {
    return esAddIn;
}

TExpertState TWzdLog::GetState() {
    return esEnabled;
}

QString TWzdLog::GetIDString() {
    return QStringLiteral("Edrimont.Jotrix");
}

QString TWzdLog::GetMenuText() {
    return QCoreApplication::translate("TWzdLog", "Jotrix Control Panel...");
}

void TWzdLog::Execute() {
    // The panel may already be open when the command comes again; a second request is dropped
    // rather than nested.
    if (configlogopen)
        return;
    runModal<TfrmConfigLog>(configlogopen, frmConfigLog);
}

void TWzdLog::OnClick(QObject *) {
    Execute();
}
