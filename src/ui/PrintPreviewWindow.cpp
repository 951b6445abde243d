#include "ui/PrintPreviewWindow.h"

#include "ui/PreviewDialogs.h"

#include "model/Messages.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

TPrintPreviewWindow::TPrintPreviewWindow(TSession& session, const QString& objectName, const QString& title,
                                         QObject* parent)
    : QObject(parent), m_session(session), m_objectName(objectName), m_title(title) {}

TPrintPreviewWindow::~TPrintPreviewWindow() {
    delete m_dialog;
    delete m_printer;
}

void TPrintPreviewWindow::addTools(QPrintPreviewDialog*) {}

void TPrintPreviewWindow::setPage(QPrinter*) {}

void TPrintPreviewWindow::show() {
    if (!compute()) return;
    if (!m_printer) {
        m_printer = PreviewDialogs::newA4Printer();
        m_dialog = PreviewDialogs::newPreview(
            m_printer, m_objectName, m_title, this, m_openOver,
            [this](QPrinter* printer) {
                QPainter painter(printer);
                paintAll(painter, printer->pageLayout().fullRectPixels(printer->resolution()));
            },
            [this] { savePdf(); });
        addTools(m_dialog);
    }
    setPage(m_printer);
    PreviewDialogs::repaint(m_dialog);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void TPrintPreviewWindow::savePdf() {
    const QString path = PreviewDialogs::askPdfPath(m_dialog, pdfName());
    if (path.isEmpty()) return;
    RunGuarded([&] { writePdf(path); });
}
