#pragma once

#include "platform/ota/Services.h"

#include <QMap>

// Named option values, kept in memory while the IDE runs.
template <class I> class HostOptions : public TInterfacedObject<I> {
public:
    explicit HostOptions(QMap<QString, QVariant> values)
        : m_values(std::move(values)) {}

    QStringList GetOptionNames() override { return m_values.keys(); }
    // Empty for a name that is no option.
    QVariant GetOptionValue(const QString &name) override { return m_values.value(name); }
    void SetOptionValue(const QString &name, const QVariant &value) override {
        m_values.insert(name, value);
    }

private:
    QMap<QString, QVariant> m_values;
};
