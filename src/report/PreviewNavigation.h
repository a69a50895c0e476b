#pragma once

// Which page of a report the preview shows, from 1, and where it can move. Page numbers are
// plain integers: a report may have any number of pages.
class PreviewNavigation {
public:
    int page() const { return m_page; }
    int count() const { return m_count; }

    // Starts again on page 1 of a report of `count` pages.
    void reset(int count);
    // The report was rebuilt: stays on the same page when it still exists, else on the last.
    // True when the page changed.
    bool setCount(int count);

    bool canGoBack() const { return m_page > 1; }
    bool canGoForward() const { return m_page < m_count; }

    // Each is true when it moved; a move that cannot be made changes nothing.
    bool first();
    bool previous();
    bool next();
    bool last();

private:
    int m_page = 1;
    int m_count = 0;
};
