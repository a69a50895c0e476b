/*
 * Declares the callbacks an add-in implements to hear of changes; the derived notifiers add no
 * methods, only an IID and a type of their own, so that each AddNotifier accepts its own kind.
 */
#pragma once

#include "platform/ota/OtaTypes.h"

// Notifiers told of changes in the IDE.

// Told of changes to the object it was added to.
class IOTANotifier : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{EAF0C96A-2073-512D-951D-17492533CCA2}");
    virtual void AfterSave() = 0;
    virtual void BeforeSave() = 0;
    virtual void Destroyed() = 0;
    virtual void Modified() = 0;
};

class IOTAIDENotifier : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{E3275524-E0D7-5702-A294-452ED7D89C8D}");
};

// A class that lists two notifier kinds in TInterfacedObject holds two IOTANotifier bases. One
// AfterSave override serves both, and a query for IOTANotifier yields the base of the kind listed
// first.
class IOTAModuleNotifier : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{E3EB3FEA-3804-5102-93CF-33CB9A337887}");
};

class IOTADebuggerNotifier : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{A7DD3C42-CF1D-583C-96B8-D8B6E92BF4AE}");
};

class IOTAProcessNotifier : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{3AE2DDD7-0D4A-535A-91BE-0D01007F9AA7}");
};

class IOTAThreadNotifier : public IOTANotifier {
public:
    using Base = IOTANotifier;
    static constexpr TGUID IID = TGUID::parse("{28AC84E1-83BE-57C7-B845-8313CA8B09D3}");
};
