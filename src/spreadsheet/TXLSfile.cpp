/*
 * Builds a sheet as a list of records and saves it in one go. AddCell makes a cell through the
 * factory it is given, turns its 1-based place into a 0-based one and passes it to the dispatcher,
 * which owns it; the typed methods then set the value through the returned pointer. Saving checks
 * the cells against the grid, lets the dispatcher frame the records in memory and hands the
 * finished bytes to SafeWrite.
 */
#include "spreadsheet/TXLSfile.h"

#include "spreadsheet/EOverUnderError.h"
#include "spreadsheet/TBOF.h"
#include "spreadsheet/TDimension.h"
#include "spreadsheet/TDoubleCell.h"
#include "spreadsheet/TStrCell.h"
#include "spreadsheet/TWordCell.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"

#include <QBuffer>
#include <QDir>

namespace {

constexpr quint16 kEofOpcode = 0x000A;

QString failure(const QString &fileName, const QString &cause) {
    return QObject::tr("Cannot write the spreadsheet file \"%1\": %2")
        .arg(QDir::toNativeSeparators(fileName), cause);
}

} // namespace

TXLSfile::TXLSfile(QObject *owner)
    : QObject(owner) {
    // Set once, because the dispatcher's Clear drops records and messages but keeps the end
    // opcode.
    m_dispatcher.setEndOpcode(kEofOpcode);
    clear();
}

TXLSfile::~TXLSfile() = default;

void TXLSfile::clear() {
    m_dispatcher.Clear();
    // Records are written in the order of registration, so these two come before any cell.
    m_dispatcher.RegisterObj(std::make_unique<TBOF>());
    m_dispatcher.RegisterObj(std::make_unique<TDimension>());
}

TCell *TXLSfile::AddCell(quint16 column, quint16 row, TSetOfAtribut attributes,
                         TCellClass cellClass) {
    std::unique_ptr<TCell> cell = cellClass();
    cell->setColumn(quint16(column - 1));
    cell->setRow(quint16(row - 1));
    cell->SetAtribut(attributes);
    // Taken before ownership moves. It stays valid until clear or the end of the sheet, since a
    // growing list moves the owning pointers and not the cells.
    TCell *added = cell.get();
    AddData(std::move(cell));
    return added;
}

TWordCell *TXLSfile::AddWordCell(quint16 column, quint16 row, TSetOfAtribut attributes,
                                 quint16 value) {
    // The cast holds because the factory passed here makes exactly this type; change the two
    // together.
    auto *cell = static_cast<TWordCell *>(AddCell(column, row, attributes, &TWordCell::Create));
    cell->setValue(value);
    return cell;
}

TDoubleCell *TXLSfile::AddDoubleCell(quint16 column, quint16 row, TSetOfAtribut attributes,
                                     double value) {
    auto *cell = static_cast<TDoubleCell *>(AddCell(column, row, attributes, &TDoubleCell::Create));
    cell->setValue(value);
    return cell;
}

TStrCell *TXLSfile::AddStrCell(quint16 column, quint16 row, TSetOfAtribut attributes,
                               const QString &value) {
    auto *cell = static_cast<TStrCell *>(AddCell(column, row, attributes, &TStrCell::Create));
    cell->setValue(value);
    return cell;
}

void TXLSfile::AddData(std::unique_ptr<TData> record) {
    m_dispatcher.RegisterObj(std::move(record));
}

void TXLSfile::write() {
    // A cell beyond the grid makes one reader drop it and another refuse the whole file.
    for (const auto &record : m_dispatcher.records()) {
        // The cast picks out the cells; other records have no place to check. Places are 0-based:
        // column 256 is stored as 255 and passes, column 257 is stored as 256 and fails. Column 0
        // is stored as 65535 and fails too, and the message turns it back into 0.
        const auto *cell = dynamic_cast<const TCell *>(record.get());
        if (cell && (cell->column() >= kMaxColumns || cell->row() >= kMaxRows))
            throw EOverUnderError(failure(
                m_fileName, tr("the cell at column %1, row %2 lies outside the %3 columns and "
                               "%4 rows that a sheet holds")
                                .arg(quint16(cell->column() + 1))
                                .arg(quint16(cell->row() + 1))
                                .arg(kMaxColumns)
                                .arg(kMaxRows)));
    }

    // The records are framed in memory first: each length is patched by a seek, which on a
    // file would flush its buffer once per record.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_dispatcher.SetStream(&buffer);
    try {
        m_dispatcher.Write();
    } catch (const EOverUnderError &e) {
        m_dispatcher.SetStream(nullptr);
        // Raised again with the file name, which the dispatcher does not know.
        throw EOverUnderError(failure(m_fileName, e.Message()));
    }
    m_dispatcher.SetStream(nullptr);

    QString cause;
    if (!SafeWrite::replace(m_fileName, bytes, &cause))
        throw EInOutError(failure(m_fileName, cause));
}
