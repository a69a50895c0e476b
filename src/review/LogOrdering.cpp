#include "review/LogOrdering.h"

#include "review/ReviewText.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

// Code unit by code unit, so upper case comes before lower case.
std::u16string_view textKey(QStringView text) {
    return {text.utf16(), size_t(text.size())};
}

// Each row's key is taken once and sorted beside the row's position; the comparisons then look
// at nothing else.
template <class KeyOf>
QList<qsizetype> sortedOrder(const QList<TLogObject> &rows, const QList<qsizetype> &order,
                             KeyOf keyOf, bool ascending) {
    using Key = decltype(keyOf(rows.front()));
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(order.size());
    for (qsizetype i : order)
        keyed.emplace_back(keyOf(rows.at(i)), i);
    if (ascending)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return b.first < a.first; });
    QList<qsizetype> sorted;
    sorted.reserve(order.size());
    for (const auto &k : keyed)
        sorted.append(k.second);
    return sorted;
}

} // namespace

QList<qsizetype> orderLogRows(const QList<TLogObject> &rows, const QList<qsizetype> &order,
                              TLogOrderKey key, bool ascending) {
    switch (key) {
    case okDateTime:
        return sortedOrder(
            rows, order, [](const TLogObject &r) { return r.moment(); }, ascending);
    case okLogEntry:
        return sortedOrder(
            rows, order, [](const TLogObject &r) { return textKey(r.entry); }, ascending);
    case okLoggingUser:
        return sortedOrder(
            rows, order, [](const TLogObject &r) { return textKey(r.user); }, ascending);
    case okUnit:
        return sortedOrder(
            rows, order,
            [](const TLogObject &r) { return textKey(truncatedUnit(QStringView(r.unit))); },
            ascending);
    }
    Q_UNREACHABLE();
}

QList<qsizetype> fileOrder(const QList<TLogObject> &rows) {
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    return order;
}

QString orderKeyText(TLogOrderKey key) {
    switch (key) {
    case okDateTime:
        return QStringLiteral("Date and time");
    case okLogEntry:
        return QStringLiteral("Log entry");
    case okLoggingUser:
        return QStringLiteral("Logging user");
    case okUnit:
        return QStringLiteral("Unit");
    }
    Q_UNREACHABLE();
}

QString directionText(bool ascending) {
    return ascending ? QStringLiteral("ascending") : QStringLiteral("descending");
}

QString orderText(TLogOrderKey key, bool ascending) {
    return orderKeyText(key) + u' ' + directionText(ascending);
}
