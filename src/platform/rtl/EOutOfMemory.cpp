/*
 * Words the failure from the file name and direction held, translating each sentence whole so that
 * a language can place the name where it needs to.
 */
#include "platform/rtl/EOutOfMemory.h"

#include <QCoreApplication>
#include <QDir>

QString EOutOfMemory::message() const {
    const QString file = QDir::toNativeSeparators(m_fileName);
    return m_doing == Doing::Reading
               ? QCoreApplication::translate("EOutOfMemory", "out of memory while reading %1")
                     .arg(file)
               : QCoreApplication::translate("EOutOfMemory", "out of memory while writing %1")
                     .arg(file);
}
