#pragma once

#include "records/CustomerStatement.h"

#include <QRectF>

class QPagedPaintDevice;
class QPainter;

// The printed customer statement ("Müşteri Ekstresi"): A4 portrait pages with 10 mm margins; the
// title, customer and range on the first page, the column captions on every page, one line per order
// or payment, then the closing balance and the open amount by age. `pageRect` is the whole sheet on
// the device, so printer, preview and PDF share it.
namespace StatementReport {

void paint(QPainter& painter, QPagedPaintDevice& device, const QRectF& pageRect, const TCustomerStatement& statement);
// Writes the statement as an A4 PDF; throws DoravelError when the file cannot be written.
void writePdf(const QString& path, const TCustomerStatement& statement);

} // namespace StatementReport

namespace StatementReportTexts {
inline const QString title = QStringLiteral("Müşteri Ekstresi");
inline const QString opening = QStringLiteral("Devreden Bakiye");
inline const QString closing = QStringLiteral("Kapanış Bakiyesi");
inline const QString ages = QStringLiteral("Açık Tutarın Yaşı (teslim tarihinden)");
} // namespace StatementReportTexts
