#include "cli/LogFindings.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/IniFile.h"
#include "worklog/EntryMoment.h"
#include "worklog/WorkLogFile.h"

namespace {

constexpr QStringView keys[] = {u"USER", u"UNIT", u"DATE", u"TIME", u"ENTRY"};
// Optional: entries written before it have none.
constexpr QStringView momentKey[] = {u"MOMENT"};

QString entriesHave(int count) {
    return count == 1 ? QStringLiteral("1 entry has")
                      : QStringLiteral("%1 entries have").arg(count);
}

} // namespace

QStringList logFindings(const TIniFile &ini) {
    QStringList found;
    for (const IniDocument::UnparsedLine &line : ini.UnparsedLines())
        found.append(
            QStringLiteral("line %1 is not INI syntax: %2").arg(line.number).arg(line.text));

    for (const QString &section : ini.RepeatedSections())
        found.append(QStringLiteral("[%1] stands more than once; only its first copy is read and "
                                    "written")
                         .arg(section));

    int highest = 0;
    int unconverted = 0; // entries whose DATE does not convert
    int otherLocale = 0; // entries whose DATE converts to another day than their MOMENT
    const TFormatSettings &settings = FormatSettings();
    ini.ForEachSection([&](QStringView section, const IniDocument::SectionValues &values) {
        const int number = WorkLogFile::entryNumberOf(section);
        if (number == 0)
            return;
        highest = qMax(highest, number);
        std::optional<QString> value[std::size(keys)];
        values.read(keys, value);
        QStringList missing;
        for (std::size_t k = 0; k < std::size(keys); ++k) {
            if (!value[k])
                missing.append(keys[k].toString());
        }
        const QString name = u'[' + section.toString() + u']';
        if (!missing.isEmpty())
            found.append(
                QStringLiteral("%1 has no %2").arg(name, missing.join(QStringLiteral(", "))));
        std::optional<QString> momentValue[1];
        values.read(momentKey, momentValue);
        const std::optional<QString> &moment = momentValue[0];
        QDate momentDate;
        QTime momentTime;
        const bool hasMoment = moment && EntryMoment::read(*moment, momentDate, momentTime);
        if (moment && !hasMoment)
            found.append(QStringLiteral("%1 MOMENT \"%2\" is no ISO 8601 date and time with its "
                                        "UTC offset; DATE and TIME are read instead")
                             .arg(name, *moment));
        const QString readInstead = hasMoment ? QStringLiteral("the review reads MOMENT instead")
                                              : QStringLiteral("the review shows it as stored");
        QDate date;
        if (value[2] && !TryStrToDate(*value[2], date, settings)) {
            ++unconverted;
            found.append(QStringLiteral("%1 DATE \"%2\" does not convert with the short date "
                                        "format \"%3\"; %4")
                             .arg(name, *value[2], settings.ShortDateFormat, readInstead));
        } else if (value[2] && hasMoment && date != momentDate) {
            ++otherLocale;
            found.append(QStringLiteral("%1 DATE \"%2\" reads as %3 with the short date format "
                                        "\"%4\", but MOMENT says %5: written under another "
                                        "locale; the review reads MOMENT")
                             .arg(name, *value[2], date.toString(Qt::ISODate),
                                  settings.ShortDateFormat, momentDate.toString(Qt::ISODate)));
        }
        QTime time;
        if (value[3] && !TryStrToTime(*value[3], time, settings))
            found.append(QStringLiteral("%1 TIME \"%2\" does not convert; %3")
                             .arg(name, *value[3], readInstead));
    });
    if (unconverted > 0)
        found.append(QStringLiteral("%1 a DATE that does not convert in this locale")
                         .arg(entriesHave(unconverted)));
    if (otherLocale > 0)
        found.append(QStringLiteral("%1 a DATE written under another locale's date format")
                         .arg(entriesHave(otherLocale)));

    const QString defaults = QStringLiteral("DEFAULTS");
    const QString logCount = QStringLiteral("LOGCOUNT");
    const bool present = ini.ReadSection(defaults).contains(logCount, Qt::CaseInsensitive);
    const int count = ini.ReadInteger(defaults, logCount, -1);
    if (!present)
        found.append(
            QStringLiteral("LOGCOUNT is missing; the next entry gets number %1").arg(highest + 1));
    else if (count < 0 || ini.ReadInteger(defaults, logCount, 0) != count)
        found.append(
            QStringLiteral("LOGCOUNT \"%1\" is not a number; the next entry gets "
                           "number %2")
                .arg(ini.ReadString(defaults, logCount, QString()), QString::number(highest + 1)));
    else if (count < highest)
        found.append(QStringLiteral("LOGCOUNT %1 is below the highest entry number, %2; the "
                                    "next entry gets number %3")
                         .arg(count)
                         .arg(highest)
                         .arg(highest + 1));
    return found;
}
