#pragma once

#include <QList>

#include <new>

// Qt 6's QList::reserve() and QList(size) do not check their allocation: where memory runs
// short they copy into a null block and the process dies of a fault. These throw std::bad_alloc
// instead, as the container's other ways to grow do.

// As list.reserve(size).
template <typename T> void reserveOrThrow(QList<T> &list, qsizetype size) {
    if (size <= list.capacity())
        return;
    // Reserved while empty, a list that gets no block is only left without one.
    QList<T> grown;
    grown.reserve(size);
    if (grown.capacity() < size)
        throw std::bad_alloc();
    grown.append(std::move(list));
    list = std::move(grown);
}

// As QList<T>(size): that many value-initialised elements.
template <typename T> QList<T> listOfSize(qsizetype size) {
    QList<T> list;
    reserveOrThrow(list, size);
    list.resize(size);
    return list;
}
