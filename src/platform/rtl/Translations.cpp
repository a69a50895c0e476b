#include "platform/rtl/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The translator belongs to the application object, so that it lives as long as the texts.
bool install(const QLocale &locale, const QString &name, const QString &folder,
             QString *language = nullptr) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    if (language)
        *language = translator->language();
    return true;
}

} // namespace

QString translationsFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/jotrix/translations"));
}

QString installTranslations(const QLocale &locale) {
    Q_ASSERT(QCoreApplication::instance());
    QString language;
    if (!install(locale, QStringLiteral("jotrix"), translationsFolder(), &language))
        return {};
    // Qt's dialogs and buttons in the language of the catalogue found, not in the next one
    // the user's list names.
    install(QLocale(language), QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}
