/*
 * Runs the print preview window: it has the printer record one page into m_pagePicture, shows it
 * through Shower at the current zoom, and starts printing. Page moves go through m_navigation,
 * then updateButtons and renderCurrentPage. Zoom changes are written as text into the hidden
 * ZoomShower, whose change signal sets m_zoom, the status panel and the picture. The copies field
 * writes straight into the printer. The set-up functions must run before FormCreate, and FormShow
 * starts the display on a new showing.
 */
#include "report/gui/TPrintPreview.h"

#include "platform/desktop/PrinterDevice.h"
#include "platform/gui/UserInterface.h"
#include "platform/rtl/Exception.h"
#include "report/EPrinterError.h"
#include "report/gui/PreviewShower.h"
#include "report/gui/PreviewUpDown.h"
#include "report/PgPrintDevice.h"
#include "report/PgRound.h"
#include "report/PreviewImages.h"
#include "report/PreviewTexts.h"
#include "report/PreviewZoom.h"
#include "report/TPgPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The page picture is measured in these units: 8.5 by 11 inches make 680 by 880.
constexpr double kPreviewUnitsPerInch = 80;

// The page model knows nothing of windows; the preview tells it how to open.
[[maybe_unused]] const bool openerInstalled = (TPrintPreview::InstallOpener(), true);

QFont arialFont() {
    // Sized in pixels to suit the fixed pixel sizes of the panels that hold these texts.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

void showError(QWidget *parent, const QString &text) {
    UserInterface::current().messageBox(
        parent, QMessageBox::Critical, QCoreApplication::translate("TPrintPreview", "Error"), text);
}
} // namespace

TPrintPreview::TPrintPreview(TPgPrinter &Owner, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_printer(Owner) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(tr("Jotrix Expert (Print Preview)"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The three set-up calls make the widgets that the layout and FormCreate use, so they come
    // first.
    setupToolBar();
    setupScroller();
    setupStatusBar();
    layout->addWidget(PrinterPanel);
    layout->addWidget(Scroller, 1);
    layout->addWidget(StatusBar1);
    FormCreate();
}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::ShowModal(TPgPrinter &Printer) {
    // The window is a local object and is destroyed on return, so nothing may keep a pointer to it
    // beyond this call.
    TPrintPreview window(Printer, QApplication::activeWindow());
    UserInterface::current().showModal(window);
}

void TPrintPreview::InstallOpener() {
    // Called while this file's globals are initialised, before main as a rule, so it must not need
    // a running QApplication.
    TPgPrinter::setPreviewOpener([](TPgPrinter &printer) { ShowModal(printer); });
}

// Appends to ToolBar1, which must exist by now; the order of the calls in setupToolBar is
// therefore the order on the screen.
QToolButton *TPrintPreview::addButton(const char *name, int image, const QString &hint,
                                      void (TPrintPreview::*handler)()) {
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(QLatin1String(name));
    button->setIcon(PreviewImages::icon(PreviewImages::Image(image)));
    button->setToolTip(hint);
    // A screen reader names an icon button by what its hint says it does.
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setMinimumWidth(29);
    connect(button, &QToolButton::clicked, this, handler);
    ToolBar1->addWidget(button);
    return button;
}

void TPrintPreview::setupToolBar() {
    PrinterPanel = new QWidget(this);
    PrinterPanel->setObjectName(QStringLiteral("PrinterPanel"));
    PrinterPanel->setFixedHeight(35);
    auto *panelLayout = new QHBoxLayout(PrinterPanel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    ToolBar1 = new QToolBar(PrinterPanel);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    panelLayout->addWidget(ToolBar1);

    BtnAncho = addButton("BtnAncho", PreviewImages::PageWidth, tr("Magnify Page Width"),
                         &TPrintPreview::BtnAnchoClick);
    btnReal = addButton("btnReal", PreviewImages::RealSize, tr("Magnify 100%"),
                        &TPrintPreview::BtnRealClick);
    BtnCompleta = addButton("BtnCompleta", PreviewImages::FullPage, tr("Magnify Full Page"),
                            &TPrintPreview::BtnCompletaClick);
    ToolBar1->addSeparator();
    BtnPagPri = addButton("BtnPagPri", PreviewImages::FirstPage, tr("First Page"),
                          &TPrintPreview::BtnPagPriClick);
    BtnPagAnt = addButton("BtnPagAnt", PreviewImages::PreviousPage, tr("Previous Page"),
                          &TPrintPreview::BtnPagAntClick);
    BtnPagSig = addButton("BtnPagSig", PreviewImages::NextPage, tr("Next Page"),
                          &TPrintPreview::BtnPagSigClick);
    BtnPagUlt = addButton("BtnPagUlt", PreviewImages::LastPage, tr("Last Page"),
                          &TPrintPreview::BtnPagUltClick);
    ToolBar1->addSeparator();

    Panel2 = new QWidget(ToolBar1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedSize(94, 22);
    auto *copiesLayout = new QHBoxLayout(Panel2);
    copiesLayout->setContentsMargins(0, 0, 0, 0);
    copiesLayout->setSpacing(3);
    Label1 = new QLabel(tr("Copies"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arialFont());
    Copias = new QLineEdit(QStringLiteral("1"), Panel2);
    Copias->setObjectName(QStringLiteral("Copias"));
    Copias->setFixedWidth(32);
    Label1->setBuddy(Copias);
    // Pasted text bypasses the key filter: the field takes at most two digits whatever arrives.
    Copias->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Copias));
    UpDown1 = new PreviewUpDown(Panel2);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // Moves the stepper's position from 0 to 1, in step with the text the field starts with.
    UpDown1->setRange(1, 99);
    UpDown1->setAssociate(Copias);
    copiesLayout->addWidget(Label1);
    copiesLayout->addWidget(Copias);
    copiesLayout->addWidget(UpDown1);
    // Qt runs the filter installed last first, so this window judges a key before UpDown1 does.
    // The arrow keys carry no text, pass CopiasKeyPress and so still reach the stepper.
    Copias->installEventFilter(this);
    // Connected after the field has its first text, so building the window does not change the
    // printer's copies.
    connect(Copias, &QLineEdit::textChanged, this, &TPrintPreview::CopiasChange);
    ToolBar1->addWidget(Panel2);

    BtnPropiedades = addButton("BtnPropiedades", PreviewImages::PrinterSetup, tr("Printer Setup"),
                               &TPrintPreview::BtnPropiedadesClick);
    BtnImpActual = addButton("BtnImpActual", PreviewImages::PrintCurrent, tr("Print Current Page"),
                             &TPrintPreview::BtnImpActualClick);
    BtnImpTodo = addButton("BtnImpTodo", PreviewImages::PrintAll, tr("Print All Pages"),
                           &TPrintPreview::BtnImpTodoClick);
    ToolBar1->addSeparator();

    Panel1 = new QWidget(ToolBar1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(69, 22);
    BtnCancelar = new QPushButton(tr("&Close"), Panel1);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setFont(arialFont());
    BtnCancelar->setGeometry(4, 0, 60, 21);
    // Enter must not close the window from the copies field.
    BtnCancelar->setAutoDefault(false);
    connect(BtnCancelar, &QPushButton::clicked, this, &TPrintPreview::BtnCancelarClick);
    ToolBar1->addWidget(Panel1);

    // Never seen by the user: its text carries the zoom, and its change signal is what redraws the
    // page. The signal's handler uses Panels and Shower, so nothing may be written here until they
    // exist.
    ZoomShower = new QLineEdit(this);
    ZoomShower->setObjectName(QStringLiteral("ZoomShower"));
    ZoomShower->hide();
    connect(ZoomShower, &QLineEdit::textChanged, this, &TPrintPreview::ZoomShowerChange);
}

void TPrintPreview::setupScroller() {
    Scroller = new QScrollArea(this);
    Scroller->setObjectName(QStringLiteral("Scroller"));
    Scroller->setBackgroundRole(QPalette::Dark);
    // Lets eventFilter take the page keys before the scroll area does.
    Scroller->installEventFilter(this);
    // Made without a parent, as setWidget below hands it over to the scroll area.
    Shower = new PreviewShower;
    Shower->setObjectName(QStringLiteral("Shower"));
    Shower->setCursor(PreviewImages::magnifier());
    // FormCreate measures this font to give the paint box its first size.
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(13);
    courier.setFixedPitch(true);
    Shower->setFont(courier);
    connect(Shower, &PreviewShower::mouseDown, this, &TPrintPreview::ShowerMouseDown);
    Scroller->setWidget(Shower);
}

void TPrintPreview::setupStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Placeholders in panel order: 0 is the printer or port, 1 the paper, 2 the zoom and 3 the
    // page. The other methods address the panels by these indexes.
    static const char *const designTexts[] = {"PRINTERNAME", "PAPERSIZE", "ZOOMLEVEL", "PAGEINFO"};
    static const int widths[] = {250, 130, 130, 50};
    for (int i = 0; i < 4; ++i) {
        Panels[i] = new QLabel(QLatin1String(designTexts[i]), StatusBar1);
        Panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        Panels[i]->setAlignment(Qt::AlignCenter);
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as designed, and wider where a text needs it (another face, another scale):
        // a panel never cuts its text. The last runs to the window's edge.
        Panels[i]->setMinimumWidth(widths[i]);
        if (i < 3)
            Panels[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // The first three keep their own width; the last has the stretch and takes what is left.
        StatusBar1->addWidget(Panels[i], i < 3 ? 0 : 1);
    }
    // Where the last print went, or that it was cancelled.
    PrintOutcome = new QLabel(StatusBar1);
    PrintOutcome->setObjectName(QStringLiteral("StatusBar1Outcome"));
    // The text holds file and printer names, which must not be read as markup.
    PrintOutcome->setTextFormat(Qt::PlainText);
    StatusBar1->addPermanentWidget(PrintOutcome);
}

void TPrintPreview::FormCreate() {
    const QSize screenSize = screen()->geometry().size();
    // This is the size the window goes back to when it leaves the maximized state set below.
    resize(screenSize - QSize(30, 30));
    move(0, 0);
    // FormShow does this again, since the page count may have changed by the time the window is
    // shown.
    m_navigation.reset(m_printer.Paginas());
    m_pagePicture.setBoundingRect(
        QRect(0, 0, pgRound(m_printer.PageWidthInches() * kPreviewUnitsPerInch),
              pgRound(m_printer.PageHeightInches() * kPreviewUnitsPerInch)));
    // In text mode the pages go to the text-mode port (a queue, a device or a file), which is
    // what the user needs to see.
    Panels[0]->setText(m_printer.Mode() == pmFast ? m_printer.FastPort()
                                                  : PrinterDevice::currentFacts().deviceName);
    EscribirTamanioPapel();
    const QFontMetrics metrics(Shower->font());
    // Room for 80 columns and 66 lines plus a margin of 20 pixels, until showPage resizes the box
    // to the page.
    Shower->resize(80 * metrics.horizontalAdvance(QLatin1Char('X')) + 20,
                   66 * metrics.height() + 20);
    setWindowState(Qt::WindowMaximized);
}

void TPrintPreview::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window restored from the task bar is the same showing, not a new one.
    if (!event->spontaneous())
        FormShow();
}

void TPrintPreview::FormShow() {
    // Settles the layout now, so that the fitted zooms are worked out from the real viewport size.
    layout()->activate();
    m_navigation.reset(m_printer.Paginas());
    updateButtons();
    // Must come before the zoom, which fits the size of the picture recorded here. It paints at
    // the present m_zoom, so the page is shown even if the zoom then turns out the same.
    renderCurrentPage();
    // Stays set while the window takes its final size: resizeEvent fits the page again until the
    // user picks a zoom.
    m_initialZoomPending = true;
    applyInitialZoom();
    // Through CopiasChange the number also goes back to the printer, a 0 being turned into 1.
    Copias->setText(QString::number(m_printer.Copies()));
}

void TPrintPreview::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // A resize before the window is visible is passed over, since FormShow fits the page itself.
    if (m_initialZoomPending && isVisible())
        applyInitialZoom();
}

QSize TPrintPreview::pictureSize() const {
    return m_pagePicture.boundingRect().size();
}

void TPrintPreview::applyInitialZoom() {
    // There is nothing to fit without a page size, and the zoom stays as it is.
    if (pictureSize().isEmpty())
        return;
    switch (m_printer.Zoom()) {
    case zReal:
        writeZoom(100);
        break;
    case zWidth:
        writeZoom(pageWidthZoom());
        break;
    case zHeight:
        // Fits the whole page, as the full-page button does.
        writeZoom(PreviewZoom::fullPage(Scroller->viewport()->size(), pictureSize()));
        break;
    }
}

int TPrintPreview::pageWidthZoom() const {
    // Takes the viewport as it would be without scroll bars, and the bar's width apart, so the
    // result does not depend on whether a bar is showing now.
    return PreviewZoom::pageWidth(Scroller->maximumViewportSize(),
                                  Scroller->verticalScrollBar()->sizeHint().width(), pictureSize());
}

void TPrintPreview::writeZoom(int zoom) {
    // QLineEdit signals only a text that differs, so writing the zoom already in force does not
    // redraw the page.
    ZoomShower->setText(QString::number(zoom));
}

void TPrintPreview::ZoomShowerChange(const QString &text) {
    bool ok = false;
    const int zoom = text.toInt(&ok);
    Q_ASSERT(ok); // only the window writes it, always a whole number
    if (!ok)
        return;
    // Set before ShowerPaint, which draws with m_zoom.
    m_zoom = zoom;
    Panels[2]->setText(PreviewTexts::zoomText(m_zoom));
    ShowerPaint();
}

void TPrintPreview::SetZoom(int Value) {
    // A zoom chosen by the user ends the automatic fitting, or the next resize would undo it.
    m_initialZoomPending = false;
    m_zoom = Value;
    writeZoom(Value);
}

void TPrintPreview::BtnRealClick() {
    m_initialZoomPending = false;
    writeZoom(100);
}

void TPrintPreview::BtnAnchoClick() {
    m_initialZoomPending = false;
    writeZoom(pageWidthZoom());
}

void TPrintPreview::BtnCompletaClick() {
    m_initialZoomPending = false;
    // Uses the viewport as it is now, with the scroll bars that happen to show, unlike the
    // page-width zoom.
    writeZoom(PreviewZoom::fullPage(Scroller->viewport()->size(), pictureSize()));
}

void TPrintPreview::ShowerPaint() {
    Shower->showPage(m_pagePicture, m_zoom);
}

void TPrintPreview::ShowerMouseDown(Qt::MouseButton button, QPoint position) {
    m_initialZoomPending = false;
    // The paint box scrolls with the page, so the point under the pointer is already in page
    // coordinates; it is taken before the zoom changes.
    const QPoint click = position;
    std::optional<int> zoom;
    if (button == Qt::LeftButton)
        zoom = PreviewZoom::magnified(m_zoom);
    else if (button == Qt::RightButton)
        zoom = PreviewZoom::reduced(m_zoom);
    // The signal chain runs before SetZoom returns, so the paint box already has its new size when
    // the scroll bars are read below.
    if (zoom)
        SetZoom(*zoom);

    // This part runs even when the zoom did not change, as with the middle button or at a zoom
    // limit: the click then just centres the page on that point.
    QScrollBar *horizontal = Scroller->horizontalScrollBar();
    // A bar with an empty range means the page fits that way and needs no scrolling.
    if (horizontal->maximum() > horizontal->minimum())
        horizontal->setValue(
            PreviewZoom::centred(click.x(), std::min(Scroller->width(), Shower->width())));
    QScrollBar *vertical = Scroller->verticalScrollBar();
    if (vertical->maximum() > vertical->minimum())
        vertical->setValue(
            PreviewZoom::centred(click.y(), std::min(Scroller->height(), Shower->height())));
}

void TPrintPreview::renderCurrentPage() {
    {
        // The inner block ends the hourglass as soon as the page is recorded.
        const BusyCursor busy;
        m_printer.HacerHoja(m_navigation.page(), m_pagePicture, false);
    }
    // Page number and picture are refreshed together, so the panel always names the page shown by
    // this call.
    showPageText();
    ShowerPaint();
}

void TPrintPreview::showPageText() {
    Panels[3]->setText(PreviewTexts::pageText(m_navigation.page(), m_navigation.count()));
}

void TPrintPreview::updateButtons() {
    BtnPagPri->setEnabled(m_navigation.canGoBack());
    BtnPagAnt->setEnabled(m_navigation.canGoBack());
    BtnPagSig->setEnabled(m_navigation.canGoForward());
    BtnPagUlt->setEnabled(m_navigation.canGoForward());
    // With a single page, printing it is printing everything.
    BtnImpActual->setEnabled(m_navigation.count() > 1);
}

void TPrintPreview::BtnPagPriClick() {
    // The page keys call this directly, even while the button is disabled, so the navigation's
    // answer decides; without a move the page is not recorded again. The other three page handlers
    // work the same way.
    if (!m_navigation.first())
        return;
    updateButtons();
    renderCurrentPage();
}

void TPrintPreview::BtnPagAntClick() {
    if (!m_navigation.previous())
        return;
    updateButtons();
    renderCurrentPage();
}

void TPrintPreview::BtnPagSigClick() {
    if (!m_navigation.next())
        return;
    updateButtons();
    renderCurrentPage();
}

void TPrintPreview::BtnPagUltClick() {
    if (!m_navigation.last())
        return;
    updateButtons();
    renderCurrentPage();
}

// Returns true to swallow the key and false to let it through to the field.
bool TPrintPreview::CopiasKeyPress(const QKeyEvent &event) {
    // Only typed characters are judged; moving, deleting and shortcuts pass.
    const QString text = event.text();
    if (text.size() != 1)
        return false;
    const QChar typed = text.front();
    // Backspace arrives as a character, and so do control shortcuts; neither is a printable one,
    // so both pass.
    if (typed == QLatin1Char('\b') || !typed.isPrint())
        return false;
    if (typed < QLatin1Char('0') || typed > QLatin1Char('9'))
        return true;
    // Two digits at most; a digit typed over a selection replaces it.
    return Copias->text().size() - Copias->selectedText().size() >= 2;
}

void TPrintPreview::CopiasChange(const QString &text) {
    bool ok = false;
    const int copies = text.toInt(&ok);
    if (ok && copies == 0) {
        // This calls the handler again with 1, and that inner call sets the printer's copies, so
        // the outer one just returns.
        Copias->setText(QStringLiteral("1"));
        return;
    }
    // An empty field prints one copy but is left empty, so that the user can clear it and type
    // another number.
    m_printer.setCopies(ok ? copies : 1);
}

void TPrintPreview::EscribirTamanioPapel() {
    // Read from the device, not from m_printer, so the panel tells the paper chosen there.
    const PrinterFacts facts = PrinterDevice::currentFacts();
    Panels[1]->setText(
        PreviewTexts::paperSizeText(facts.pageWidthInches(), facts.pageHeightInches()));
}

void TPrintPreview::BtnPropiedadesClick() {
    QPrinter &device = PrinterDevice::current();
    // A PDF file not chosen yet is proposed as the report's own, not the dialog's default.
    const QString chosenFile = device.outputFileName();
    if (device.outputFormat() == QPrinter::PdfFormat && chosenFile.isEmpty())
        device.setOutputFileName(m_printer.PdfFile());
    // Whether the user confirmed is not asked for the paper: the printer may have changed
    // either way. Copies and a file are taken only from a confirmed set-up.
    const PrinterDevice::Choice before(device);
    // The dialog works on the shared device itself, so what it changes there is what later prints
    // use.
    const bool confirmed = UserInterface::current().printerSetup(this, device);
    before.settle(device);
    if (confirmed) {
        // The field holds two digits, so 150 copies become 99. Its change signal passes the number
        // on to m_printer.
        Copias->setText(QString::number(std::clamp(device.copyCount(), 1, 99)));
    } else if (chosenFile.isEmpty()) {
        // Takes the proposed name back, since an empty name is what makes printPages ask for the
        // file.
        device.setOutputFileName(chosenFile);
    }
    // In text mode the panel names the text-mode port, which this dialog does not choose.
    if (m_printer.Mode() == pmWindows)
        Panels[0]->setText(PrinterDevice::currentFacts().deviceName);
    // Comes before the rebuild, which works out the lines from the page height m_printer holds.
    m_printer.ReadPrinterFacts();
    EscribirTamanioPapel();
    rebuildForNewPaper();
    // Done whether or not the report was rebuilt, so the page on show follows the new printer
    // facts.
    renderCurrentPage();
}

void TPrintPreview::rebuildForNewPaper() {
    const int linesBefore = m_printer.LinesPerPage();
    // Six lines to the inch, less two: 11 inches give 66 - 2 = 64 lines, and 11.69 inches give
    // 70.14, cut to 70, so 68.
    m_printer.setLinesPerPage(int(std::trunc(m_printer.PageHeightInches() * 6)) - 2);
    // The pages depend on the line count, so with the same count they stand; without a generator
    // there is no way to make them again.
    if (m_printer.LinesPerPage() == linesBefore || !m_printer.Generator())
        return;
    // The generator is the caller's code and runs inside a button's handler, and an exception must
    // not escape into Qt's event loop. After the message the method goes on with the pages there
    // are.
    try {
        m_printer.Generator()();
    } catch (const Exception &error) {
        showError(this,
                  tr("No se pudo rehacer el reporte para el papel nuevo: %1").arg(error.Message()));
    } catch (const std::exception &error) {
        showError(this, tr("No se pudo rehacer el reporte para el papel nuevo: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
    // Whatever the generator left is what is shown, and the buttons follow its page count.
    m_navigation.setCount(m_printer.Paginas());
    // The caller records the page afterwards, once the navigation knows the new count.
    updateButtons();
}

void TPrintPreview::BtnImpActualClick() {
    printShowingFailure([this] { m_printer.ImprimirPagina(m_navigation.page()); });
}

void TPrintPreview::BtnImpTodoClick() {
    printShowingFailure([this] { m_printer.ImprimirTodo(); });
}

// Both print buttons come through here. A desktop print that fails does not throw: printPages
// shows the message itself and reports poFailed in the outcome.
void TPrintPreview::printShowingFailure(const std::function<void()> &print) {
    // The text-mode printer's failure comes as an exception the window tells its user of.
    try {
        print();
    } catch (const EPrinterError &error) {
        PgPrintDevice::current().showError(error.Message());
        return;
    }
    showPrintOutcome();
}

void TPrintPreview::showPrintOutcome() {
    const PgPrintOutcome &outcome = m_printer.LastPrint();
    // Only a file's path gets the platform's separators; a printer name may hold a slash of its
    // own and is left alone.
    const QString target =
        outcome.toFile ? QDir::toNativeSeparators(outcome.target) : outcome.target;
    switch (outcome.kind) {
    case PgPrintOutcome::poPrinted:
        PrintOutcome->setText(outcome.toFile ? tr("Impreso en %1").arg(target)
                              : outcome.waitsInQueue
                                  ? tr("Enviado a %1, en pausa: espera en su cola").arg(target)
                                  : tr("Enviado a %1").arg(target));
        break;
    case PgPrintOutcome::poCancelled:
        // The old PDF file is untouched because PgPrintJob replaces it only in finish, which a
        // cancelled job never reaches.
        PrintOutcome->setText(outcome.toFile
                                  ? tr("Impresión cancelada: %1 sigue como estaba").arg(target)
                                  : tr("Impresión cancelada"));
        break;
    case PgPrintOutcome::poFailed:
    case PgPrintOutcome::poNone:
        // A failure has already had its message box, so the label just drops the result of the
        // print before.
        PrintOutcome->clear();
        break;
    }
}

void TPrintPreview::BtnCancelarClick() {
    reject();
}

bool TPrintPreview::pageKey(const QKeyEvent &event) {
    // Keys with Alt or Meta are left to the window. Shift is let through because many layouts need
    // it for the plus sign, and the keypad sets a flag of its own.
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::ControlModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_PageUp:
        BtnPagAntClick();
        // The key counts as handled even on the first page, so it does not go on to scroll the
        // view.
        return true;
    case Qt::Key_PageDown:
        BtnPagSigClick();
        return true;
    case Qt::Key_Home:
        BtnPagPriClick();
        return true;
    case Qt::Key_End:
        BtnPagUltClick();
        return true;
    case Qt::Key_Plus:
    // On many layouts plus shares its key with the equals sign, so zooming in works without Shift.
    case Qt::Key_Equal:
        // At the limit there is no next step, and the key is swallowed without effect.
        if (const std::optional<int> zoom = PreviewZoom::magnified(m_zoom))
            SetZoom(*zoom);
        return true;
    case Qt::Key_Minus:
        if (const std::optional<int> zoom = PreviewZoom::reduced(m_zoom))
            SetZoom(*zoom);
        return true;
    default:
        return false;
    }
}

void TPrintPreview::keyPressEvent(QKeyEvent *event) {
    if (pageKey(*event))
        return;
    // QDialog still gets the rest, such as Escape, which closes the window.
    QDialog::keyPressEvent(event);
}

bool TPrintPreview::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // The field's keys are not tried as page keys here: a plus or minus typed there is refused
        // as no digit and does not zoom.
        if (watched == Copias)
            return CopiasKeyPress(key);
        // The scroll box would take the page keys for scrolling.
        if (watched == Scroller)
            return pageKey(key);
    }
    return QDialog::eventFilter(watched, event);
}
