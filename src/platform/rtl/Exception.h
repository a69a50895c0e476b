#pragma once

#include <QString>

#include <exception>

// The class library's exception base: every failure the system raises carries a message
// meant for the user.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8()) {}

    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Text that does not convert to a number, date, time or shortcut.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A host interface asked for one it does not support.
class EIntfCastError : public Exception {
public:
    using Exception::Exception;
};

// A file or stream could not be read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};
