#include "review/LogOrdering.h"

#include "review/ReviewText.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {

struct Moment {
    qint64 day;
    int msecs;
    auto operator<=>(const Moment &) const = default;
};

// Unconvertible values take the lowest key, so they gather at the start.
Moment momentOf(const TLogObject &row) {
    return {row.dateValue.isValid() ? row.dateValue.toJulianDay()
                                    : std::numeric_limits<qint64>::min(),
            row.timeValue.isValid() ? row.timeValue.msecsSinceStartOfDay() : -1};
}

bool textLess(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseSensitive) < 0;
}

// Each row's key is taken once; the comparisons then only look at the keys.
template <class Key, class Less>
QList<qsizetype> sortedOrder(const QList<TLogObject> &rows, Key keyOf, Less less, bool ascending) {
    using KeyType = decltype(keyOf(rows.front()));
    std::vector<KeyType> keys;
    keys.reserve(rows.size());
    for (const TLogObject &row : rows)
        keys.push_back(keyOf(row));
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    if (ascending)
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return less(keys[a], keys[b]); });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return less(keys[b], keys[a]); });
    return order;
}

QList<qsizetype> sortedOrder(const QList<TLogObject> &rows, TLogOrderKey key, bool ascending) {
    switch (key) {
    case okDateTime:
        return sortedOrder(rows, momentOf, std::less<Moment>(), ascending);
    case okLogEntry:
        return sortedOrder(
            rows, [](const TLogObject &r) { return QStringView(r.entry); }, textLess, ascending);
    case okLoggingUser:
        return sortedOrder(
            rows, [](const TLogObject &r) { return QStringView(r.user); }, textLess, ascending);
    case okUnit:
        return sortedOrder(
            rows, [](const TLogObject &r) { return truncatedUnit(QStringView(r.unit)); }, textLess,
            ascending);
    }
    Q_UNREACHABLE();
}

} // namespace

void orderLogRows(QList<TLogObject> &rows, TLogOrderKey key, bool ascending) {
    if (rows.size() < 2)
        return;
    const QList<qsizetype> order = sortedOrder(rows, key, ascending);
    QList<TLogObject> sorted;
    sorted.reserve(rows.size());
    for (qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}
