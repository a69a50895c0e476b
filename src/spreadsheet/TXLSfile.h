#pragma once

#include "spreadsheet/TCell.h"
#include "spreadsheet/TDispatcher.h"
#include "spreadsheet/TSetOfAtribut.h"

#include <QObject>
#include <QString>

#include <memory>

class TData;
class TDoubleCell;
class TStrCell;
class TWordCell;

// The sheet only ever writes.
enum TModeOpen { moWrite };

// A worksheet built cell by cell in memory and written to FileName in one pass. Cells are
// addressed from 1; every record added stays registered until clear, so write may be called
// again after more cells were added.
class TXLSfile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)

public:
    // The grid of the format: readers refuse or drop cells beyond it.
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxRows = 16384;

    explicit TXLSfile(QObject *owner = nullptr);
    ~TXLSfile() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    // Frees every record and starts again from a sheet with no cells.
    void clear();

    // The sheet owns the returned cell: set its value, never free it. Column and row 0 wrap to
    // 65535; the grid is checked by write.
    TCell *AddCell(quint16 column, quint16 row, TSetOfAtribut attributes, TCellClass cellClass);
    TWordCell *AddWordCell(quint16 column, quint16 row, TSetOfAtribut attributes, quint16 value);
    TDoubleCell *AddDoubleCell(quint16 column, quint16 row, TSetOfAtribut attributes, double value);
    // The text is written in Windows-1252, cut to 255 bytes (see TStrCell).
    TStrCell *AddStrCell(quint16 column, quint16 row, TSetOfAtribut attributes,
                         const QString &value);
    // Appends any record after those already there.
    void AddData(std::unique_ptr<TData> record);

    // Replaces FileName atomically. A cell outside the grid or a record too long to frame
    // raises EOverUnderError before the file is touched; a file that cannot be written raises
    // EInOutError. Either names the file and the cause, and leaves the file as it was. The
    // records stay registered either way.
    void write();

private:
    TDispatcher m_dispatcher;
    QString m_fileName;
};
