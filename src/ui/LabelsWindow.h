#pragma once

#include "labels/LabelSheet.h"
#include "labels/PieceLabels.h"
#include "ui/PrintPreviewWindow.h"

class TLabelSettingsDialog;

// "Etiketler": a label for every cut piece of the order in a print preview of its own; "Etiket
// Ayarları" chooses the label sheet.
class TLabelsWindow : public TPrintPreviewWindow {
    Q_OBJECT
public:
    explicit TLabelsWindow(TSession& session, QObject* parent = nullptr);
    ~TLabelsWindow() override;

    // The label settings; saving them shows an open preview again with them. The settings open
    // centred over the window the preview opens over.
    void editSettings();
    const TPieceLabels& labels() const { return m_labels; }
    const TLabelGeometry& geometry() const { return m_geometry; }
    TLabelSettingsDialog* settingsDialog() const { return m_settings; }

protected:
    // The labels of the current order on the chosen label sheet.
    bool compute() override;
    void paintAll(QPainter& painter, const QRectF& page) const override;
    QString pdfName() const override;
    void writePdf(const QString& path) const override;
    void addTools(QPrintPreviewDialog* dialog) override;
    void setPage(QPrinter* printer) override;

private:
    TPieceLabels m_labels;
    TLabelGeometry m_geometry;
    TLabelSettingsDialog* m_settings = nullptr;
};
