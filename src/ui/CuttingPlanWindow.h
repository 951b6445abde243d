#pragma once

#include "production/CuttingPlan.h"
#include "ui/PrintPreviewWindow.h"

// "Kesim Planı": the cutting plan of the profile bars in a print preview of its own.
class TCuttingPlanWindow : public TPrintPreviewWindow {
    Q_OBJECT
public:
    explicit TCuttingPlanWindow(TSession& session, QObject* parent = nullptr);

    const TCuttingPlan& plan() const { return m_plan; }

protected:
    // The print preview's checks and computations, then the plan.
    bool compute() override;
    void paintAll(QPainter& painter, const QRectF& page) const override;
    QString pdfName() const override;
    void writePdf(const QString& path) const override;

private:
    TCuttingPlan m_plan;
};
