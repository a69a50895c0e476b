#pragma once

class PgPageWriter;

// A report whose pages are laid out one at a time, when a page is shown or printed, instead of
// all before: a long report opens at once and holds only the pages in use. The count must be
// known from the start, since the preview names it on its first page.
class PgPageSource {
public:
    virtual ~PgPageSource() = default;

    virtual int pageCount() const = 0;
    // Writes page Pagina (from 1 to pageCount()) onto page, which arrives empty. The same page
    // must come out the same every time.
    virtual void layOutPage(int Pagina, PgPageWriter &page) const = 0;
};
