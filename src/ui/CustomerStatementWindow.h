#pragma once

#include "records/CustomerStatement.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QPrinter;
class QPrintPreviewDialog;

// "Müşteri Ekstresi": one customer's statement for a range of days, shown as an A4 print preview
// from which the operator prints or saves a PDF.
class TCustomerStatementWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCustomerStatementWindow(QWidget* parent = nullptr);
    ~TCustomerStatementWindow() override;

    // Shows the window for customer `mno`; the range keeps what it showed last.
    void open(int mno, const QString& name);
    const TCustomerStatement& statement() const { return m_statement; }
    QPrintPreviewDialog* previewDialog() const { return m_dialog; }

private:
    // "Önizle": reads the statement of the range and previews it.
    void preview();
    void savePdf();

    int m_mno = 0;
    TCustomerStatement m_statement;
    QLabel* m_customer = nullptr; // Label1: the customer's name
    QDateEdit* m_from = nullptr;  // DateTimePicker1 "Başlangıç Tarihi"
    QDateEdit* m_to = nullptr;    // DateTimePicker2 "Bitiş Tarihi"
    QPrinter* m_printer = nullptr;
    QPrintPreviewDialog* m_dialog = nullptr;
};
