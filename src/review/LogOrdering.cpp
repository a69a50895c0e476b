#include "review/LogOrdering.h"

#include "platform/rtl/CheckedList.h"
#include "platform/rtl/RunAtOnce.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

// Code unit by code unit, so upper case comes before lower case.
std::u16string_view textKey(QStringView text) {
    return {text.utf16(), size_t(text.size())};
}

// Below this many rows a part of a sort is not worth a thread of its own.
constexpr qsizetype rowsPerPart = 64 * 1024;

// Each row's key is taken once and sorted beside the row's position; the comparisons then look
// at nothing else. A long list is cut into parts that are keyed and sorted at once, then
// merged in pairs, which keeps equal rows in their order.
template <class KeyOf>
QList<qsizetype> sortedOrder(const QList<qsizetype> &order, KeyOf keyOf, bool ascending) {
    using Key = decltype(keyOf(qsizetype()));
    // Left unset when made: each part's thread is the first to touch its own.
    struct Keyed {
        Key key;
        qsizetype position;
    };
    const auto less = [ascending](const Keyed &a, const Keyed &b) {
        return ascending ? a.key < b.key : b.key < a.key;
    };
    const qsizetype size = order.size();
    qsizetype parts = 1;
    while (parts * 2 <= QThread::idealThreadCount() && size / (parts * 2) >= rowsPerPart)
        parts *= 2;
    const auto bound = [&](qsizetype p) { return size * p / parts; };
    const std::unique_ptr<Keyed[]> keyed = std::make_unique_for_overwrite<Keyed[]>(size);
    runAtOnce(parts, [&](qsizetype p) {
        for (qsizetype i = bound(p); i < bound(p + 1); ++i)
            keyed[i] = {keyOf(order[i]), order[i]};
        std::stable_sort(&keyed[bound(p)], &keyed[bound(p + 1)], less);
    });
    for (qsizetype width = 2; width <= parts; width *= 2) {
        runAtOnce(parts / width, [&](qsizetype pair) {
            const qsizetype p = pair * width;
            std::inplace_merge(&keyed[bound(p)], &keyed[bound(p + width / 2)],
                               &keyed[bound(p + width)], less);
        });
    }
    QList<qsizetype> sorted = listOfSize<qsizetype>(size);
    runAtOnce(parts, [&](qsizetype p) {
        for (qsizetype i = bound(p); i < bound(p + 1); ++i)
            sorted[i] = keyed[i].position;
    });
    return sorted;
}

// The rank of each distinct text in text order: rows then sort on a number.
std::vector<quint32> ranks(const QStringList &texts) {
    std::vector<quint32> byText(texts.size());
    std::iota(byText.begin(), byText.end(), 0u);
    std::sort(byText.begin(), byText.end(),
              [&texts](quint32 a, quint32 b) { return textKey(texts[a]) < textKey(texts[b]); });
    std::vector<quint32> rank(texts.size());
    for (quint32 r = 0; r < byText.size(); ++r)
        rank[byText[r]] = r;
    return rank;
}

} // namespace

QList<qsizetype> orderLogRows(const LogRows &rows, const QList<qsizetype> &order, TLogOrderKey key,
                              bool ascending) {
    switch (key) {
    case okDateTime:
        return sortedOrder(
            order, [&rows](qsizetype i) { return rows.moment(i); }, ascending);
    case okLogEntry:
        return sortedOrder(
            order, [&rows](qsizetype i) { return textKey(rows.entry(i)); }, ascending);
    case okLoggingUser: {
        const std::vector<quint32> rank = ranks(rows.texts());
        return sortedOrder(
            order, [&](qsizetype i) { return rank[rows.userIndex(i)]; }, ascending);
    }
    case okUnit: {
        const std::vector<quint32> rank = ranks(rows.unitNames());
        return sortedOrder(
            order, [&](qsizetype i) { return rank[rows.unitNameIndex(i)]; }, ascending);
    }
    }
    Q_UNREACHABLE();
}

QList<qsizetype> fileOrder(const LogRows &rows) {
    QList<qsizetype> order = listOfSize<qsizetype>(rows.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    return order;
}

QString orderKeyText(TLogOrderKey key) {
    switch (key) {
    case okDateTime:
        return QCoreApplication::translate("LogOrdering", "Date and time");
    case okLogEntry:
        return QCoreApplication::translate("LogOrdering", "Log entry");
    case okLoggingUser:
        return QCoreApplication::translate("LogOrdering", "Logging user");
    case okUnit:
        return QCoreApplication::translate("LogOrdering", "Unit");
    }
    Q_UNREACHABLE();
}

QString directionText(bool ascending) {
    return ascending ? QCoreApplication::translate("LogOrdering", "ascending")
                     : QCoreApplication::translate("LogOrdering", "descending");
}

QString orderText(TLogOrderKey key, bool ascending) {
    return orderKeyText(key) + u' ' + directionText(ascending);
}
