#pragma once

#include "report/TPgPrinter.h"
#include "report/TPgReport.h"
#include "report/TPgReportColumn.h"
#include "report/TPgReportGroup.h"
#include "support/PageLines.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A columnar report over a table of rows held by the test: each row is a list of texts, a
// column shows one of them and a group keys on one of them. The date and time are left out,
// so pages read the same at any time.
class ColumnarReportTable {
public:
    ColumnarReportTable() {
        m_report.setPrinter(&m_printer);
        m_report.setEscribirFechaHora(false);
        m_report.setOnBeginQuery([this] { m_next = 0; });
        m_report.SetEndQueryEvent([this](bool &EndReport) {
            ++m_endQueries;
            EndReport = m_next >= m_rows.size();
            if (!EndReport)
                m_current = m_rows[m_next++];
        });
    }

    // A column showing field `field` of each row; -1 leaves OnGetText unassigned.
    TPgReportColumn &addColumn(const QString &title, int width, int field, bool summed = false,
                               const QString &format = {}) {
        auto column = std::make_unique<TPgReportColumn>();
        column->setTitulo(title);
        column->setAncho(width);
        column->setSumaColumna(summed);
        column->setFormato(format);
        if (field >= 0)
            column->SetTextEvent([this, field](QString &Text) { Text = m_current.value(field); });
        column->SetReporte(&m_report);
        m_columns.push_back(std::move(column));
        return *m_columns.back();
    }

    // A group keyed on field `field`, with a footer and no page break unless asked.
    TPgReportGroup &addGroup(const QString &title, int field, bool totals = true,
                             bool newPage = false) {
        TPgReportGroup &group = addDefaultGroup(title, field);
        group.setTotaliza(totals);
        group.setSaltaDeHoja(newPage);
        return group;
    }

    // A group keyed on field `field`, everything else as a new group has it.
    TPgReportGroup &addDefaultGroup(const QString &title, int field) {
        auto group = std::make_unique<TPgReportGroup>();
        group->setTitulo(title);
        group->SetKeyEvent([this, field](QVariant &Key) { Key = m_current.value(field); });
        group->SetReporte(&m_report);
        m_groups.push_back(std::move(group));
        return *m_groups.back();
    }

    QStringList pageLines(int page) const { return ::pageLines(m_printer.Page(page)); }

    // The line of page `page` at row `row`, empty when nothing is written there.
    QString line(int page, int row) const { return pageLines(page).value(row - 1); }

    // The first row of a page holding text, or 0.
    int rowOf(int page, const QString &text) const {
        const QStringList lines = pageLines(page);
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i + 1;
        return 0;
    }

    TPgPrinter m_printer;
    TPgReport m_report;
    std::vector<std::unique_ptr<TPgReportColumn>> m_columns;
    std::vector<std::unique_ptr<TPgReportGroup>> m_groups;
    QList<QStringList> m_rows;
    QStringList m_current;
    qsizetype m_next = 0;
    int m_endQueries = 0;
};

class ColumnarReportFixture : public testing::Test, public ColumnarReportTable {};
