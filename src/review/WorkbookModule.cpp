#include "review/WorkbookModule.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace {

constexpr char moduleName[] = "libjotrix_workbook.so";

// The module sits beside the core, in the build tree as once installed. It is opened by its
// full path: a sanitizer's dlopen searches its own run path, not the core's.
QByteArray modulePath() {
    Dl_info info = {};
    if (dladdr(reinterpret_cast<const void *>(&writeWorkbookInModule), &info) == 0 ||
        !info.dli_fname)
        return moduleName;
    const QByteArray core(info.dli_fname);
    return core.left(core.lastIndexOf('/') + 1) + moduleName;
}

} // namespace

bool writeWorkbookInModule(WorkbookJob &job) {
    // Never closed: the texts it handed back may still point into it.
    void *module = dlopen(modulePath().constData(), RTLD_NOW | RTLD_LOCAL);
    const auto write =
        module ? reinterpret_cast<WriteWorkbook>(dlsym(module, writeWorkbookEntry)) : nullptr;
    if (!write) {
        job.error = QCoreApplication::translate("ExportWriter",
                                                "cannot load the part that writes workbooks: %1")
                        .arg(QString::fromLocal8Bit(dlerror()));
        return false;
    }
    return write(&job);
}
