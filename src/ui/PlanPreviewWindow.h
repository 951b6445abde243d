#pragma once

#include "model/Messages.h"
#include "production/PlanPages.h"
#include "ui/PrintPreviewWindow.h"

#include <functional>

// A plan (the cutting plan, the sheet plan) in a print preview of its own: `command` computes it
// from the session, its renderer (`PlanPages::TRenderer`) paints and writes it, and its PDF is
// proposed as "<order> <title>.pdf".
template <class Plan> class TPlanPreviewWindow : public TPrintPreviewWindow {
public:
    using Command = std::function<void(TSession& session, Plan& plan)>;

    const Plan& plan() const { return m_plan; }

protected:
    TPlanPreviewWindow(TSession& session, const QString& objectName, const QString& title, Command command,
                       QObject* parent)
        : TPrintPreviewWindow(session, objectName, title, parent), m_title(title), m_command(std::move(command)) {}

    bool compute() override {
        return RunGuarded([&] { m_command(m_session, m_plan); });
    }
    void paintAll(QPainter& painter, const QRectF& page) const override {
        PlanPages::TRenderer<Plan>::paintAll(painter, page, m_plan);
    }
    QString pdfName() const override { return m_plan.orderName + QLatin1Char(' ') + m_title + QStringLiteral(".pdf"); }
    void writePdf(const QString& path) const override { PlanPages::TRenderer<Plan>::writePdf(path, m_plan); }

private:
    QString m_title;
    Command m_command;
    Plan m_plan;
};
