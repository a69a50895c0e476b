#include "review/LogOrdering.h"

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
QList<qsizetype> sortedOrder(const QList<qsizetype> &order, KeyOf keyOf, bool ascending) {
    using Key = decltype(keyOf(qsizetype()));
    std::vector<std::pair<Key, qsizetype>> keyed;
    keyed.reserve(order.size());
    for (qsizetype i : order)
        keyed.emplace_back(keyOf(i), i);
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
