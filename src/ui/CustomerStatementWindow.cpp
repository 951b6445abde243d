#include "ui/CustomerStatementWindow.h"

#include "model/Clock.h"
#include "model/Messages.h"
#include "production/StatementReport.h"
#include "ui/PreviewDialogs.h"
#include "ui/Widgets.h"

#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

TCustomerStatementWindow::TCustomerStatementWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    using namespace Widgets;
    setObjectName(QStringLiteral("CustomerStatementWindow"));
    setWindowTitle(StatementReportTexts::title);
    resize(400, 150);
    m_customer = label(this, QString(), QRect(12, 10, 376, 24), true);
    m_customer->setObjectName(QStringLiteral("Label1"));
    auto dateEdit = [this](const QString& name, const QDate& date, const QRect& geometry) {
        auto* edit = new QDateEdit(date, this);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        edit->setDisplayFormat(DisplayDate::format);
        edit->setCalendarPopup(true);
        return edit;
    };
    // The last year up to today unless the operator chooses another range.
    label(this, QStringLiteral("Başlangıç Tarihi"), QRect(12, 44, 110, 24));
    m_from = dateEdit(QStringLiteral("DateTimePicker1"), Clock::today().addYears(-1), QRect(126, 44, 120, 24));
    label(this, QStringLiteral("Bitiş Tarihi"), QRect(12, 76, 110, 24));
    m_to = dateEdit(QStringLiteral("DateTimePicker2"), Clock::today(), QRect(126, 76, 120, 24));
    QPushButton* previewButton = button(this, QStringLiteral("Button1"), QStringLiteral("Önizle"),
                                        QRect(262, 60, 120, 34), QStringLiteral(":/icons/print.png"));
    connect(previewButton, &QPushButton::clicked, this, &TCustomerStatementWindow::preview);
}

TCustomerStatementWindow::~TCustomerStatementWindow() {
    delete m_dialog;
    delete m_printer;
}

void TCustomerStatementWindow::open(int mno, const QString& name) {
    m_mno = mno;
    m_customer->setText(name);
    Widgets::bringToFront(this);
}

void TCustomerStatementWindow::preview() {
    if (!RunGuarded([this] { m_statement = CustomerStatement::of(m_mno, m_from->date(), m_to->date()); })) return;
    if (!m_printer) {
        m_printer = PreviewDialogs::newA4Printer();
        m_dialog = PreviewDialogs::newPreview(
            m_printer, QStringLiteral("StatementPreview"), StatementReportTexts::title, this, this,
            [this](QPrinter* printer) {
                QPainter painter(printer);
                StatementReport::paint(painter, *printer, printer->pageLayout().fullRectPixels(printer->resolution()),
                                       m_statement);
            },
            [this] { savePdf(); });
    }
    PreviewDialogs::repaint(m_dialog);
    m_dialog->show();
    m_dialog->raise();
}

void TCustomerStatementWindow::savePdf() {
    const QString path = PreviewDialogs::askPdfPath(m_dialog, StatementReportTexts::title + QStringLiteral(" ") +
                                                                  m_statement.name + QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    RunGuarded([&] { StatementReport::writePdf(path, m_statement); });
}
