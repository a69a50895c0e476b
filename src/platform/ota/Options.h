#pragma once

#include "platform/ota/OtaTypes.h"

// Option sets of the IDE and of projects.

// Named option values.
class IOTAOptions : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{973960AE-2D9B-58BE-8EE4-3578FFFD7EB3}");
    virtual QStringList GetOptionNames() = 0;
    virtual QVariant GetOptionValue(const QString &name) = 0;
    virtual void SetOptionValue(const QString &name, const QVariant &value) = 0;
};

// The IDE's environment options.
class IOTAEnvironmentOptions : public IOTAOptions {
public:
    using Base = IOTAOptions;
    static constexpr TGUID IID = TGUID::parse("{5F32A3B3-0B9C-59CE-A645-36CE683C5054}");
};

// A project's options.
class IOTAProjectOptions : public IOTAOptions {
public:
    using Base = IOTAOptions;
    static constexpr TGUID IID = TGUID::parse("{BF5F6522-B0A3-5E75-A661-1C22D2340699}");
};
