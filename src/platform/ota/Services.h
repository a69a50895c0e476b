#pragma once

#include "platform/ota/Debugger.h"
#include "platform/ota/Designer.h"
#include "platform/ota/Editors.h"
#include "platform/ota/Modules.h"
#include "platform/ota/Notifiers.h"
#include "platform/ota/Options.h"
#include "platform/ota/OtaTypes.h"

// The services the IDE offers through its services object: each is the services object cast
// to the service's interface.

class IBorlandIDEServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{516F1BB2-13FF-4260-A414-425C9693DBF7}");
};

// General facts of the IDE and its notifiers.
class IOTAServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{7FD1CE91-E053-11D1-AB0B-00C04FB16FB3}");
    virtual int AddNotifier(const InterfacePtr<IOTAIDENotifier> &notifier) = 0;
    virtual void RemoveNotifier(int index) = 0;
    virtual QString GetBaseRegistryKey() = 0;
    virtual QString GetProductIdentifier() = 0;
    virtual QWidget *GetParentHandle() = 0;
    virtual InterfacePtr<IOTAEnvironmentOptions> GetEnvironmentOptions() = 0;
};

// The file commands of the IDE.
class IOTAActionServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{F17A7BC9-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual bool CloseFile(const QString &fileName) = 0;
    virtual bool OpenFile(const QString &fileName) = 0;
    virtual bool OpenProject(const QString &projName, bool newProjGroup) = 0;
    virtual bool ReloadFile(const QString &fileName) = 0;
    virtual bool SaveFile(const QString &fileName) = 0;
};

// A message of an add-in's own in the message view.
class IOTACustomMessage : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{1D177B4F-F193-50F1-9C29-06EA31EC2B04}");
    virtual int GetColumnNumber() = 0;
    virtual QString GetFileName() = 0;
    virtual int GetLineNumber() = 0;
    virtual QString GetLineText() = 0;
    virtual void ShowHelp() = 0;
};

// The IDE's message view.
class IOTAMessageServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{3263774B-E959-11D2-AC7B-00C04FB173DC}");
    virtual void AddCustomMessage(const InterfacePtr<IOTACustomMessage> &message) = 0;
    virtual void AddTitleMessage(const QString &messageStr) = 0;
    virtual void AddToolMessage(const QString &fileName, const QString &messageStr,
                                const QString &prefixStr, int lineNumber, int columnNumber) = 0;
    virtual void ClearAllMessages() = 0;
    virtual void ClearCompilerMessages() = 0;
    virtual void ClearSearchMessages() = 0;
    virtual void ClearToolMessages() = 0;
};

// The loaded packages and what each registered.
class IOTAPackageServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{26EB0E4D-F97B-11D1-AB27-00C04FB16FB3}");
    virtual int GetPackageCount() = 0;
    virtual QString GetPackageName(int index) = 0;
    virtual int GetComponentCount(int pkgIndex) = 0;
    virtual QString GetComponentName(int pkgIndex, int compIndex) = 0;
};

// An add-in registered as a wizard.
class IOTAWizard : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{D00EB024-4EBB-5BFB-A322-A6C773FB8EA3}");
    virtual QString GetIDString() = 0;
    virtual QString GetName() = 0;
    virtual TWizardState GetState() = 0;
    virtual void Execute() = 0;
};

// The wizards the IDE holds.
class IOTAWizardServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{B75C0CE3-EEA6-11D1-9504-00608CCBF153}");
    virtual int AddWizard(const InterfacePtr<IOTAWizard> &wizard) = 0;
    virtual void RemoveWizard(int index) = 0;
};

// The IDE's own widgets: main menu, actions, images, tool bars.
class INTAServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{C17B3DF1-DFE5-11D2-A8C7-00C04FA32F53}");
    virtual int AddMasked(const QPixmap &image, const QColor &maskColor) = 0;
    virtual QList<QAction *> GetActionList() = 0;
    virtual TImageList *GetImageList() = 0;
    virtual QMenuBar *GetMainMenu() = 0;
    virtual QToolBar *GetToolBar(const QString &toolBarName) = 0;
};

// The host's services object: set by the host for as long as it runs, none otherwise.
extern Q_DECL_EXPORT IBorlandIDEServices *BorlandIDEServices;
