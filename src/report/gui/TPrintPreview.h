#pragma once

#include "report/PreviewNavigation.h"

#include <QDialog>
#include <QPicture>

#include <functional>

class PreviewShower;
class PreviewUpDown;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QToolButton;
class TPgPrinter;

// The print preview: one page of a report at a time, on the sheet with its margins, with
// zoom, page moves, the copy count, the printer set-up and printing. The printer owns the
// pages; the window only reads them, renders the page it shows with the same drawing the
// printer uses, and prints through the printer.
class TPrintPreview : public QDialog {
    Q_OBJECT

public:
    // The window over Owner's pages; Owner outlives it.
    explicit TPrintPreview(TPgPrinter &Owner, QWidget *parent = nullptr);
    ~TPrintPreview() override;

    // Shows the window modally over Printer and frees it once closed.
    static void ShowModal(TPgPrinter &Printer);
    // Makes TPgPrinter::PreviewReal open this window; done when the library loads.
    static void InstallOpener();

    int CurrentPage() const { return m_navigation.page(); }
    // Magnification in percent.
    double Zoom() const { return m_zoom; }
    const QPicture &PagePicture() const { return m_pagePicture; }

    void SetZoom(int Value);
    void EscribirTamanioPapel();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupToolBar();
    void setupScroller();
    void setupStatusBar();
    QToolButton *addButton(const char *name, int image, const QString &hint,
                           void (TPrintPreview::*handler)());

    void FormCreate();
    void FormShow();
    void ShowerPaint();
    void ShowerMouseDown(Qt::MouseButton button, QPoint position);
    void ZoomShowerChange(const QString &text);
    void BtnRealClick();
    void BtnAnchoClick();
    void BtnCompletaClick();
    void BtnPagPriClick();
    void BtnPagAntClick();
    void BtnPagSigClick();
    void BtnPagUltClick();
    void CopiasChange(const QString &text);
    bool CopiasKeyPress(const QKeyEvent &event);
    void BtnPropiedadesClick();
    void BtnImpActualClick();
    void BtnImpTodoClick();
    void BtnCancelarClick();
    void showPrintOutcome();
    // Runs a print of the window's buttons; a failure of the text-mode printer is shown.
    void printShowingFailure(const std::function<void()> &print);

    void writeZoom(int zoom);
    void applyInitialZoom();
    int pageWidthZoom() const;
    void renderCurrentPage();
    void showPageText();
    void updateButtons();
    void rebuildForNewPaper();
    bool pageKey(const QKeyEvent &event);
    QSize pictureSize() const;

    TPgPrinter &m_printer;
    PreviewNavigation m_navigation;
    double m_zoom = 100;
    QPicture m_pagePicture;
    // The first zoom follows the window's size until the user picks one, since the window
    // manager maximises the window only after it is shown.
    bool m_initialZoomPending = false;

    QWidget *PrinterPanel = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *BtnAncho = nullptr;
    QToolButton *btnReal = nullptr;
    QToolButton *BtnCompleta = nullptr;
    QToolButton *BtnPagPri = nullptr;
    QToolButton *BtnPagAnt = nullptr;
    QToolButton *BtnPagSig = nullptr;
    QToolButton *BtnPagUlt = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Copias = nullptr;
    PreviewUpDown *UpDown1 = nullptr;
    QToolButton *BtnPropiedades = nullptr;
    QToolButton *BtnImpActual = nullptr;
    QToolButton *BtnImpTodo = nullptr;
    QWidget *Panel1 = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QLineEdit *ZoomShower = nullptr;
    QScrollArea *Scroller = nullptr;
    PreviewShower *Shower = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Panels[4] = {};
    QLabel *PrintOutcome = nullptr;
};
