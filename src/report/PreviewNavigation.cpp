/*
 * Keeps the shown page between 1 and the page count; an empty report stays on page 1 with no move
 * open.
 */
#include "report/PreviewNavigation.h"

#include <algorithm>

void PreviewNavigation::reset(int count) {
    m_count = std::max(0, count);
    m_page = 1;
}

bool PreviewNavigation::setCount(int count) {
    m_count = std::max(0, count);
    // The inner max keeps the clamp's bounds in order for an empty report: from page 5, a count of
    // 3 gives page 3 and a count of 0 gives page 1.
    const int page = std::clamp(m_page, 1, std::max(1, m_count));
    const bool moved = page != m_page;
    m_page = page;
    return moved;
}

bool PreviewNavigation::first() {
    if (!canGoBack())
        return false;
    m_page = 1;
    return true;
}

bool PreviewNavigation::previous() {
    if (!canGoBack())
        return false;
    --m_page;
    return true;
}

bool PreviewNavigation::next() {
    if (!canGoForward())
        return false;
    ++m_page;
    return true;
}

bool PreviewNavigation::last() {
    if (!canGoForward())
        return false;
    m_page = m_count;
    return true;
}
