#pragma once

#include "production/SheetPlan.h"
#include "ui/PrintPreviewWindow.h"

// "Levha Planı": the sheet plan of the panel boards and glass plates in a print preview of its own.
class TSheetPlanWindow : public TPrintPreviewWindow {
    Q_OBJECT
public:
    explicit TSheetPlanWindow(TSession& session, QObject* parent = nullptr);

    const TSheetCuttingPlan& plan() const { return m_plan; }

protected:
    // The print preview's checks and computations, then the plan.
    bool compute() override;
    void paintAll(QPainter& painter, const QRectF& page) const override;
    QString pdfName() const override;
    void writePdf(const QString& path) const override;

private:
    TSheetCuttingPlan m_plan;
};
