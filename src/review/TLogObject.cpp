#include "review/TLogObject.h"

#include "platform/rtl/DateTime.h"
#include "worklog/WorkLogFile.h"

#include <QHash>

#include <array>

namespace {

// A date or time converted once per distinct text: a log holds few of them (the entries of a
// day share the date). The log's parser gives one string to most equal short values in a row,
// so a text is first looked up by where its characters lie, which needs no hashing; no string
// of the reading is released meanwhile, so one place stands for one text.
template <class Convert> class ConvertedTexts {
public:
    explicit ConvertedTexts(Convert convert)
        : m_convert(convert) {}

    qint32 operator()(const QString &text) {
        Recent &recent = m_recent[(quintptr(text.constData()) >> 4) % m_recent.size()];
        if (recent.data != text.constData() || recent.size != text.size()) {
            auto it = m_values.constFind(text);
            if (it == m_values.cend())
                it = m_values.insert(text, m_convert(text));
            recent = {text.constData(), text.size(), it.value()};
        }
        return recent.value;
    }

private:
    struct Recent {
        const QChar *data = nullptr;
        qsizetype size = 0;
        qint32 value = 0;
    };

    Convert m_convert;
    std::array<Recent, 1024> m_recent;
    QHash<QString, qint32> m_values;
};

qint32 dayOf(const QString &date, const TFormatSettings &settings) {
    QDate value;
    return TryStrToDate(date, value, settings) ? qint32(value.toJulianDay())
                                               : TLogObject::unreadable;
}

qint32 msecsOf(const QString &time, const TFormatSettings &settings) {
    QTime value;
    return TryStrToTime(time, value, settings) ? value.msecsSinceStartOfDay()
                                               : TLogObject::unreadable;
}

} // namespace

void TLogObject::convertDateTime(const TFormatSettings &settings) {
    day = dayOf(date, settings);
    msecs = msecsOf(time, settings);
}

QList<TLogObject> TLogObject::readAll(const QString &fileName, bool *damaged) {
    QList<WorkLogEntry> entries = WorkLogFile(fileName).readAll(damaged);
    const TFormatSettings &settings = FormatSettings();
    ConvertedTexts dayOfText([&settings](const QString &t) { return dayOf(t, settings); });
    ConvertedTexts msecsOfText([&settings](const QString &t) { return msecsOf(t, settings); });
    QList<TLogObject> rows;
    rows.reserve(entries.size());
    for (WorkLogEntry &e : entries) {
        rows.append({e.number, std::move(e.user), std::move(e.unit), std::move(e.date),
                     std::move(e.time), std::move(e.entry)});
        TLogObject &row = rows.last();
        row.day = dayOfText(row.date);
        row.msecs = msecsOfText(row.time);
    }
    return rows;
}
