/*
 * Collects from the project's translation catalogues the texts that must not show up under a
 * language, and searches shown text for them. The catalogue is read anew on each call.
 * GeneratedLocales compiles both locales into a temporary folder, which goes when the object does,
 * so the object must outlive the programs run with its environment().
 */
#include "support/UserLanguage.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QStringList translatedSourceTexts(const QString &language) {
    QFile catalogue(QStringLiteral(JOTRIX_SOURCE_DIR "/translations/jotrix_%1.ts").arg(language));
    // Without a readable catalogue the list is empty, and no text then counts as foreign.
    if (!catalogue.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&catalogue);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // In a .ts message the source comes before its translation, so it is kept until that
            // element arrives.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            // A text that reads the same in both languages is foreign to neither.
            if (translation == source)
                continue;
            // "Guardar «%1» como" is cut into Guardar, two empty pieces and como. The length test
            // drops the empty ones and loneWord drops como, so only Guardar can be added.
            static const QRegularExpression cut(QStringLiteral("%L?\\d+|\\n|[«»\"]"));
            for (const QString &piece : source.split(cut)) {
                const QString text = piece.trimmed();
                // A piece the translation keeps (a program's or an option's name) is no
                // language's, and a lone lower-case word may be a command's value ("entry").
                static const QRegularExpression loneWord(QStringLiteral("^[a-z]+$"));
                if (text.size() >= 4 && !translation.contains(text) &&
                    !loneWord.match(text).hasMatch() &&
                    text.contains(QRegularExpression(QStringLiteral("\\w"))))
                    texts.append(text);
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

} // namespace

QStringList foreignTexts(const QString &language) {
    return translatedSourceTexts(language);
}

QStringList foreignTextsIn(const QString &shown, const QString &language) {
    QStringList found;
    for (const QString &text : foreignTexts(language)) {
        // Whole words: "Copies" is not found in "Copiesx".
        const QString edge = QStringLiteral("(?<!\\w)%1(?!\\w)");
        // Escaped, since a text may hold characters such as a bracket or a full stop that a
        // pattern reads as syntax.
        if (shown.contains(QRegularExpression(edge.arg(QRegularExpression::escape(text)))))
            found.append(text);
    }
    return found;
}

GeneratedLocales::GeneratedLocales() {
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    for (const char *name : {"en_US", "es_ES"}) {
        QProcess localedef;
        // Merged, so that the one readAll() below returns the warnings and errors too.
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QLatin1StringView(name), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"),
                         m_folder.filePath(QLatin1StringView(name) + QStringLiteral(".UTF-8"))});
        // localedef warns of what the definition leaves out and exits with 1 for it.
        if (!localedef.waitForFinished(60000) || localedef.exitCode() > 1) {
            m_error =
                QStringLiteral("localedef %1: %2")
                    .arg(QLatin1StringView(name), QString::fromLocal8Bit(localedef.readAll()));
            return;
        }
    }
}

QProcessEnvironment GeneratedLocales::environment(const QString &locale) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each of these takes precedence over LANG for what it covers, so one inherited from the
    // session would override the locale set below.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LOCPATH"), path());
    return environment;
}
