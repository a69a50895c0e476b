#pragma once

#include "platform/ota/Interface.h"

#include <QString>

class QMenuBar;

// The host's interfaces that the add-in reaches through the services object. Further
// services join the same way: an interface with its IID, implemented by the host's services
// object.

class IBorlandIDEServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{516F1BB2-13FF-4260-A414-425C9693DBF7}");
};

class IOTAModule : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{31F9E088-7ABE-418E-A1BD-3226387C35D9}");
    // The module's file: full path with folder and extension.
    virtual QString GetFileName() = 0;
};

class IOTAProject : public IOTAModule {
public:
    using Base = IOTAModule;
    static constexpr TGUID IID = TGUID::parse("{06C88136-F367-4D47-B8B4-CCACB3D7439A}");
};

class IOTAProjectGroup : public IOTAModule {
public:
    using Base = IOTAModule;
    static constexpr TGUID IID = TGUID::parse("{F17A7BCB-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual InterfacePtr<IOTAProject> GetActiveProject() = 0;
    virtual int GetProjectCount() = 0;
    virtual InterfacePtr<IOTAProject> GetProject(int index) = 0;
};

class IOTAModuleServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{F17A7BCD-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual int GetModuleCount() = 0;
    // Every module open in the host, by index from 0.
    virtual InterfacePtr<IOTAModule> GetModule(int index) = 0;
};

class INTAServices : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{C17B3DF1-DFE5-11D2-A8C7-00C04FA32F53}");
    // The host's main menu; its top-level entries carry component names ("ToolsMenu").
    virtual QMenuBar *GetMainMenu() = 0;
};

// The host's services object: set by the host for as long as it runs, none otherwise.
extern Q_DECL_EXPORT IBorlandIDEServices *BorlandIDEServices;
