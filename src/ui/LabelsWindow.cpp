#include "ui/LabelsWindow.h"

#include "labels/LabelRenderer.h"
#include "labels/LabelsCommand.h"
#include "model/Messages.h"
#include "session/LabelOrder.h"
#include "session/Session.h"
#include "ui/LabelSettingsDialog.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QIcon>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

TLabelsWindow::TLabelsWindow(TSession& session, QObject* parent)
    : TPrintPreviewWindow(session, QStringLiteral("FormEtiketler"), QStringLiteral("Etiketler"), parent) {}

TLabelsWindow::~TLabelsWindow() {
    delete m_settings;
}

bool TLabelsWindow::compute() {
    TSession& s = m_session;
    return RunGuarded([&] {
        TLabelSheetSettings settings;
        LoadLabelSheetSettings(*s.store, settings);
        const TLabelGeometry geometry = settings.geometry();
        m_labels = LabelsCommand(s.project, s.activeGroup, s.cutting, LabelOrderOf(s.project, s.orderSave), geometry,
                                 s.sheet, s.costTable);
        m_geometry = geometry;
    });
}

void TLabelsWindow::paintAll(QPainter& painter, const QRectF& page) const {
    LabelRenderer::paintAll(painter, page, m_labels, m_geometry);
}

QString TLabelsWindow::pdfName() const {
    return m_labels.order.name + QStringLiteral(" Etiketler.pdf");
}

void TLabelsWindow::writePdf(const QString& path) const {
    LabelRenderer::writePdf(path, m_labels, m_geometry);
}

void TLabelsWindow::addTools(QPrintPreviewDialog* dialog) {
    if (auto* bar = dialog->findChild<QToolBar*>()) {
        QAction* settings =
            bar->addAction(QIcon(QStringLiteral(":/icons/settings.png")), QStringLiteral("Etiket Ayarları"));
        settings->setObjectName(QStringLiteral("actionLabelSettings"));
        connect(settings, &QAction::triggered, this, &TLabelsWindow::editSettings);
    }
}

// The label sheet's own paper, turned where it is wider than high.
void TLabelsWindow::setPage(QPrinter* printer) {
    const QSizeF page = m_geometry.page();
    const bool wide = page.width() > page.height();
    printer->setPageSize(QPageSize(wide ? page.transposed() : page, QPageSize::Millimeter));
    printer->setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setFullPage(true);
}

void TLabelsWindow::editSettings() {
    if (!m_settings) {
        m_settings = new TLabelSettingsDialog(m_session);
        Widgets::openCentredOver(m_settings, openOver());
        connect(m_settings, &TLabelSettingsDialog::saved, this, [this] {
            if (previewDialog() && previewDialog()->isVisible()) show();
        });
    }
    m_settings->load();
    m_settings->show();
    m_settings->raise();
    m_settings->activateWindow();
}
